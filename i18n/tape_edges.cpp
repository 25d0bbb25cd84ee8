/*
 * Gives the words for an edge of the tape in a given language: the edge's enum value is the row's
 * index in a constant table, whose order is checked at compile time.
 */
#include "i18n/tape_edges.h"

#include <array>

#include "i18n/localized.h"

namespace vendilo {

namespace {

using Row = KeyedText<TapeEdge>;

constexpr std::array kEdges{
    Row{TapeEdge::Start,
        {"Start of the tape", "Начало ленты", "Juostos pradžia", "Anfang des Protokolls"}},
    Row{TapeEdge::End,
        {"End of the tape", "Конец ленты", "Juostos pabaiga", "Ende des Protokolls"}},
};

static_assert(OneRowPerKey(kEdges, static_cast<std::size_t>(TapeEdge::Count)),
              "one row per edge, in the order of the enum, in every language");

}  // namespace

std::string_view TapeEdgeText(int lang, TapeEdge edge) {
    return kEdges.at(static_cast<std::size_t>(edge)).text.In(lang);
}

}  // namespace vendilo
