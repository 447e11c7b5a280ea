#pragma once

// The platform's component libraries for this thread, initialised once at
// start-up and shut down at exit.
class COleSession {
 public:
  COleSession() = default;
  ~COleSession() { End(); }
  COleSession(const COleSession&) = delete;
  COleSession& operator=(const COleSession&) = delete;

  [[nodiscard]] bool Begin();
  void End();

 private:
  bool active_ = false;
};
