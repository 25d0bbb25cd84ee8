#pragma once
// Fontconfig reads and parses its whole configuration the first time any text is laid out, which
// is the largest single piece of the work before the first frame. FontWarmUp does that on a
// thread of its own while Qt connects to the display; wait() before the first widget with text.

#include <thread>

namespace vendilo::ui {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { wait(); }
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void wait();

private:
    std::thread thread_;
};

}  // namespace vendilo::ui
