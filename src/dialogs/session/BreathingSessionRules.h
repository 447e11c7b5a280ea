#pragma once

#include <cstdint>
#include <string>

// What the session rules need of the Breathing Session dialog's minutes box.
// Writing its text must run CBreathingSessionRules::OnBoxTextChanged before
// it returns, as the edit control does with EN_UPDATE.
class CSessionControls {
 public:
  [[nodiscard]] virtual std::string MinutesText() const = 0;
  virtual void SetMinutesText(const std::string& text) = 0;

 protected:
  ~CSessionControls() = default;
};

// What the pacer does when a session's time is up.
enum class SessionEnd { kPausePacer, kKeepBreathing };

// The value rules of the Breathing Session dialog. The minutes box corrects
// only entries above the longest session while the user types, so that "1"
// on the way to "15" stands, and clamps to the limits when the user leaves it.
class CBreathingSessionRules {
 public:
  static constexpr std::int32_t kShortest = 1;
  static constexpr std::int32_t kLongest = 120;
  static constexpr std::int32_t kDefaultMinutes = 10;

  explicit CBreathingSessionRules(CSessionControls& controls) : controls_(controls) {}
  CBreathingSessionRules(const CBreathingSessionRules&) = delete;
  CBreathingSessionRules& operator=(const CBreathingSessionRules&) = delete;

  void FillControls();
  void OnBoxTextChanged();
  void OnBoxLeft();

  [[nodiscard]] std::int32_t Minutes() const { return minutes_; }
  void SetEnd(SessionEnd end) { end_ = end; }
  [[nodiscard]] SessionEnd End() const { return end_; }

 private:
  CSessionControls& controls_;
  std::int32_t minutes_ = kDefaultMinutes;
  SessionEnd end_ = SessionEnd::kPausePacer;
};
