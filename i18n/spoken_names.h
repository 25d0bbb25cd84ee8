#pragma once
// What a screen reader calls the window's controls that run no command (fields, signs, bars,
// labels, frames, band bars, the status bar), by the control's identity, in each language. The
// names of the controls that run commands are in the table of commands.

#include <cstddef>
#include <string_view>

namespace vendilo {

enum class Spoken {
    FirstWhole,
    FirstNumerator,
    FirstDenominator,
    SecondWhole,
    SecondNumerator,
    SecondDenominator,
    FirstMinus,
    SecondMinus,
    ResultMinus,
    FirstFractionBar,
    SecondFractionBar,
    ResultFractionBar,
    ResultWhole,
    ResultNumerator,
    ResultDenominator,
    FirstFrame,
    SecondFrame,
    ResultFrame,
    UpperBands,
    LowerBands,
    StatusBar,
    NumLockPanel,
};
inline constexpr std::size_t kSpokenCount = static_cast<std::size_t>(Spoken::NumLockPanel) + 1;

std::string_view SpokenName(Spoken control, int lang);

}  // namespace vendilo
