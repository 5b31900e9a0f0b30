#pragma once
// Makes every write to a file past its first byte fail, as on a full disk, while it lives (the
// whole process: the game's store, its caches and its pictures alike). Linux only.
#ifdef __linux__

#include <signal.h>
#include <sys/resource.h>

namespace eng::test {

class FullDisk {
  public:
    FullDisk() {
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit tight = previous_;
        tight.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { end(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    void end() {
        if (ended_) return;
        ended_ = true;
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit previous_{};
    sighandler_t previousHandler_ = SIG_DFL;
    bool ended_ = false;
};

}  // namespace eng::test

#endif
