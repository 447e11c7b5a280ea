#include "SettingsStore.h"

#include <utility>

namespace {

constexpr char kSoftwareKey[] = "SOFTWARE";
constexpr char kVendorKey[] = "Stillwave";
// The key's name carries the version the settings were first kept under. It
// stays as it is when the program's version moves on, or every upgrade would
// start from first-run defaults.
constexpr char kProductKey[] = "Halcyra 3.0.5";
// Must stay equal to the three names above joined by backslashes, or Remove would miss the key
// that Create makes.
constexpr char kProductKeyPath[] = "SOFTWARE\\Stillwave\\Halcyra 3.0.5";

const CSettingsHive& MachineHive() {
  static const CSettingsHive hive(HKEY_LOCAL_MACHINE);
  return hive;
}

const CSettingsHive& UserHive() {
  static const CSettingsHive hive(HKEY_CURRENT_USER);
  return hive;
}

}  // namespace

CSettingsKey::CSettingsKey(CRegistryKey software, CRegistryKey vendor, CRegistryKey product)
    : software_(std::move(software)), vendor_(std::move(vendor)), product_(std::move(product)) {}

bool CSettingsKey::WriteText(const char* name, const std::string& text) const {
  if (text.empty() && product_.HasValue(name) && !product_.ReadText(name)) return true;
  return product_.WriteText(name, text);
}

// The prefix MC_ gives MC_Inhale, MC_Exhale, MC_PauseIn and MC_PauseEx. A missing value reads as
// empty text, so its default applies to it alone.
ModeSet CSettingsKey::ReadModeSet(const std::string& prefix) const {
  return ModeSet{ReadShare(ReadText((prefix + kInhaleValue).c_str())),
                 ReadShare(ReadText((prefix + kExhaleValue).c_str())),
                 ReadPause(ReadText((prefix + kPauseInValue).c_str())),
                 ReadPause(ReadText((prefix + kPauseExValue).c_str()))};
}

void CSettingsKey::WriteModeSet(const std::string& prefix, const ModeSet& set) const {
  WriteText((prefix + kInhaleValue).c_str(), TenthsAsPercentText(set.inhale));
  WriteText((prefix + kExhaleValue).c_str(), TenthsAsPercentText(set.exhale));
  WriteText((prefix + kPauseInValue).c_str(), PauseText(set.pauseIn));
  WriteText((prefix + kPauseExValue).c_str(), PauseText(set.pauseEx));
}

CRegistryKey CSettingsKey::OpenSubkey(const char* name, REGSAM access) const {
  if (!product_) return {};
  return CRegistryKey::Open(product_.Get(), name, access);
}

CRegistryKey CSettingsKey::CreateSubkey(const char* name) const {
  if (!product_) return {};
  return CRegistryKey::Create(product_.Get(), name);
}

CSettingsKey CSettingsHive::Open(REGSAM access) const {
  // Reading is enough on the outer levels, since the wanted access is checked on the product key
  // itself.
  CRegistryKey software = CRegistryKey::Open(root_, kSoftwareKey, KEY_READ);
  if (!software) return {};
  CRegistryKey vendor = CRegistryKey::Open(software.Get(), kVendorKey, KEY_READ);
  if (!vendor) return {};
  CRegistryKey product = CRegistryKey::Open(vendor.Get(), kProductKey, access);
  if (!product) return {};
  return CSettingsKey(std::move(software), std::move(vendor), std::move(product));
}

bool CSettingsHive::Create() const {
  const CRegistryKey software = CRegistryKey::Open(root_, kSoftwareKey, KEY_READ);
  if (!software) return false;
  const CRegistryKey vendor = CRegistryKey::Create(software.Get(), kVendorKey);
  if (!vendor) return false;
  return static_cast<bool>(CRegistryKey::Create(vendor.Get(), kProductKey));
}

void CSettingsHive::Remove() const { CRegistryKey::DeleteTree(root_, kProductKeyPath); }

CSettingsStore::CSettingsStore() : CSettingsStore(MachineHive(), UserHive()) {}

CSettingsKey CSettingsStore::OpenForReading() const {
  if (CSettingsKey key = user_.Open(KEY_READ)) return key;
  return machine_.Open(KEY_READ);
}

CSettingsKey CSettingsStore::OpenForWriting() const {
  // Read as well: a write asks first what it would write over.
  constexpr REGSAM kAccess = KEY_READ | KEY_WRITE;
  if (user_.Open(KEY_READ)) return user_.Open(kAccess);
  if (CSettingsKey key = machine_.Open(kAccess)) return key;
  if (!machine_.Open(KEY_READ)) return {};
  return TakeOverForUser();
}

void CSettingsStore::CreateKey() const {
  if (user_.Open(KEY_READ)) return;
  // Create asks for full access, so a key that grants only writing is tried separately before the
  // user's root takes over.
  if (machine_.Create() || machine_.Open(KEY_WRITE)) return;
  TakeOverForUser();
}

bool CSettingsStore::ReadModeSet(const char* prefix, ModeSet& set) const {
  const CSettingsKey key = OpenForReading();
  if (!key) return false;
  set = key.ReadModeSet(prefix);
  return true;
}

bool CSettingsStore::GreetingIsWanted() const {
  // With no key at all the value is missing, so the greeting is shown.
  return GreetingIsShown(OpenForReading().ReadValue(kDisplayGreetingValue));
}

CSettingsKey CSettingsStore::TakeOverForUser() const {
  if (!user_.Create()) return {};
  {
    CSettingsKey userKey = user_.Open(KEY_READ | KEY_WRITE);
    const CSettingsKey machineKey = machine_.Open(KEY_READ);
    // On a first run there may be nothing to copy yet.
    if (userKey && (!machineKey || userKey.CopyValuesFrom(machineKey))) return userKey;
  }
  // The block has closed both keys by now; a deleted key lingers while a handle to it is open.
  user_.Remove();
  return {};
}
