#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// A dialog template as the resource compiler built it into this executable,
// read back field by field, so that a test can compare every control's id,
// class, text, style and cell with what the dialog must show. Only extended
// templates (DIALOGEX) are read; the program's dialogs all are.

struct ControlTemplate {
  int id = 0;
  // "Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox" for the
  // predefined classes, else the class name as the resource compiler wrote
  // it (windres writes it in capitals: compare without case).
  std::string className;
  // The text, or "#N" when the template holds a resource number (a bitmap
  // or icon static).
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogTemplate {
  std::string caption;
  std::string fontFace;
  WORD pointSize = 0;
  DWORD style = 0;
  short cx = 0, cy = 0;
  std::vector<ControlTemplate> controls;

  // The control with the id; the first one when several share it (-1 for
  // the statics without an id).
  const ControlTemplate* Control(int id) const {
    for (const ControlTemplate& control : controls)
      if (control.id == id) return &control;
    return nullptr;
  }
};

namespace dialog_template_detail {

class Reader {
 public:
  Reader(const BYTE* at, const BYTE* end) : at_(at), end_(end) {}

  bool Ok() const { return ok_; }

  template <typename T>
  T Read() {
    T value{};
    if (end_ - at_ < static_cast<std::ptrdiff_t>(sizeof value)) {
      ok_ = false;
      return value;
    }
    std::memcpy(&value, at_, sizeof value);
    at_ += sizeof value;
    return value;
  }

  // A zero-terminated UTF-16 string, narrowed: the program's texts are ASCII.
  std::string ReadString() {
    std::string text;
    for (WORD unit = Read<WORD>(); ok_ && unit != 0; unit = Read<WORD>())
      text += unit < 0x80 ? static_cast<char>(unit) : '?';
    return text;
  }

  // A name or a resource number (0xFFFF followed by the number).
  std::string ReadNameOrNumber() {
    if (end_ - at_ >= 2 && at_[0] == 0xFF && at_[1] == 0xFF) {
      Read<WORD>();
      return "#" + std::to_string(Read<WORD>());
    }
    return ReadString();
  }

  void AlignToDword(const BYTE* base) {
    while (((at_ - base) & 3) != 0 && at_ < end_) ++at_;
  }

  void Skip(size_t bytes) {
    if (static_cast<size_t>(end_ - at_) < bytes) {
      ok_ = false;
      return;
    }
    at_ += bytes;
  }

 private:
  const BYTE* at_;
  const BYTE* end_;
  bool ok_ = true;
};

inline std::string PredefinedClass(const std::string& name) {
  static const char* const kNames[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};
  if (name.size() > 1 && name[0] == '#') {
    const int number = std::stoi(name.substr(1));
    if (number >= 0x80 && number <= 0x85) return kNames[number - 0x80];
  }
  return name;
}

}  // namespace dialog_template_detail

// The template of the dialog resource id in this executable; none when it is
// missing or is not an extended template.
inline std::optional<DialogTemplate> LoadDialogTemplate(int id) {
  const HMODULE module = GetModuleHandleA(nullptr);
  const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5) /* RT_DIALOG */);
  if (resource == nullptr) return std::nullopt;
  const HGLOBAL loaded = LoadResource(module, resource);
  const auto* base = static_cast<const BYTE*>(LockResource(loaded));
  if (base == nullptr) return std::nullopt;
  dialog_template_detail::Reader reader(base, base + SizeofResource(module, resource));

  DialogTemplate dialog;
  const WORD version = reader.Read<WORD>();
  const WORD signature = reader.Read<WORD>();
  if (version != 1 || signature != 0xFFFF) return std::nullopt;
  reader.Read<DWORD>();  // help id
  reader.Read<DWORD>();  // extended style
  dialog.style = reader.Read<DWORD>();
  const WORD count = reader.Read<WORD>();
  reader.Read<short>();
  reader.Read<short>();
  dialog.cx = reader.Read<short>();
  dialog.cy = reader.Read<short>();
  reader.ReadNameOrNumber();  // menu
  reader.ReadNameOrNumber();  // class
  dialog.caption = reader.ReadString();
  if ((dialog.style & (DS_SETFONT | DS_SHELLFONT)) != 0) {
    dialog.pointSize = reader.Read<WORD>();
    reader.Read<WORD>();  // weight
    reader.Read<BYTE>();  // italic
    reader.Read<BYTE>();  // character set
    dialog.fontFace = reader.ReadString();
  }
  for (WORD i = 0; i < count && reader.Ok(); ++i) {
    reader.AlignToDword(base);
    ControlTemplate control;
    reader.Read<DWORD>();  // help id
    control.exStyle = reader.Read<DWORD>();
    control.style = reader.Read<DWORD>();
    control.x = reader.Read<short>();
    control.y = reader.Read<short>();
    control.cx = reader.Read<short>();
    control.cy = reader.Read<short>();
    control.id = static_cast<int>(static_cast<std::int32_t>(reader.Read<DWORD>()));
    if (control.id == 0xFFFF) control.id = -1;
    control.className = dialog_template_detail::PredefinedClass(reader.ReadNameOrNumber());
    control.text = reader.ReadNameOrNumber();
    reader.Skip(reader.Read<WORD>());  // creation data
    dialog.controls.push_back(control);
  }
  if (!reader.Ok()) return std::nullopt;
  return dialog;
}
