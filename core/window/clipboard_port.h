#pragma once
// The clipboard as the model sees it: plain text in and out. The window puts the system
// clipboard behind it; tests put a string.

#include <string>
#include <string_view>

namespace vendilo {

class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    virtual std::string ReadText() = 0;
    virtual void WriteText(std::string_view text) = 0;
};

}  // namespace vendilo
