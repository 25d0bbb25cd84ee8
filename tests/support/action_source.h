#pragma once
// Where actions come from: a seeded random source for the tests and the soak, and a decoder of
// raw bytes for the fuzzer. Both draw from the same alphabet and the same mix of actions.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tests/support/action.h"

namespace vendilo::test {

// SplitMix64: tiny, fast and the same on every platform, so a seed replays anywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(Next() % n); }

private:
    std::uint64_t state_;
};

// Something that hands out small numbers: random ones, or the bytes of a fuzz input.
class Choices {
public:
    virtual ~Choices() = default;
    virtual std::uint32_t Below(std::uint32_t n) = 0;
};

class RandomChoices : public Choices {
public:
    explicit RandomChoices(std::uint64_t seed) : rng_(seed) {}
    std::uint32_t Below(std::uint32_t n) override { return rng_.Below(n); }

private:
    Rng rng_;
};

// Reads one byte per choice; past the end every choice is 0.
class ByteChoices : public Choices {
public:
    explicit ByteChoices(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint32_t Below(std::uint32_t n) override;
    bool Exhausted() const { return at_ >= bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// The next action: texts of up to three characters from digits, signs, '.', exponent letters,
// "&H"/"&O" prefixes, blanks, tabs, line breaks and other letters; the number options; reduce
// and convert; the operations; calculate; the languages.
Action NextAction(Choices& c);

// Actions decoded from a fuzz input until its bytes run out.
std::vector<Action> DecodeActions(std::span<const std::uint8_t> bytes);

}  // namespace vendilo::test
