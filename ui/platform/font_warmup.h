#pragma once
// Fontconfig reads and parses its whole configuration the first time any text is laid out, which
// is the largest single piece of the work before the first frame. FontWarmUp does that on a
// thread of its own while Qt connects to the display; wait() before the first widget with text.
// A configuration that cannot be read or that lists no fonts leaves every text as empty boxes:
// wait() says so, naming the configuration.

#include <string>
#include <thread>

namespace vendilo::ui {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { wait(); }
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Empty when fonts were found; otherwise the line to show.
    const std::string& wait();

private:
    std::string problem_;  // before the thread, which writes it
    std::thread thread_;
};

}  // namespace vendilo::ui
