/*
 * Turns terms, steps and whole workings into text for a screen reader, in the language passed down
 * as lang. SpokenWorking takes the longest path: it joins the spoken steps with the word for
 * equals, then ends in the decimal or, for a refusal, in AnnouncementOf. Steps and announcements
 * both word their numbers through SpokenTerm, and nothing is kept between calls.
 */
#include "core/window/announcement.h"

#include "i18n/localized.h"
#include "i18n/news_texts.h"
#include "i18n/spoken_number.h"

namespace vendilo {

namespace {

// The word for minus comes from the phrases, not the news texts, so that case leaves the switch
// for the last return.
std::string SignWord(Sign op, int lang) {
    switch (op) {
    case Sign::Plus: return std::string(NewsTextOf(lang, NewsText::Plus));
    case Sign::Minus: break;
    case Sign::Times: return std::string(NewsTextOf(lang, NewsText::Times));
    case Sign::Divide: return std::string(NewsTextOf(lang, NewsText::DividedBy));
    }
    return std::string(PhraseText(lang, Phrase::Minus));
}

std::string SpokenProduct(std::int64_t a, std::int64_t b, int lang) {
    return std::to_string(a) + ' ' + SignWord(Sign::Times, lang) + ' ' + std::to_string(b);
}

std::string SpokenStep(const Step& s, int lang) {
    switch (s.kind) {
    case StepKind::Number: return SpokenTerm(s.a, lang);
    case StepKind::Pair:
        return SpokenTerm(s.a, lang) + ' ' + SignWord(s.op, lang) + ' ' + SpokenTerm(s.b, lang);
    case StepKind::Product: break;
    }
    // A product is read before it is multiplied out: 2/3 times 4/5 gives "2 times 4" and "3 times
    // 5", joined by SpokenOver. The sign is the step's own; those of a and b are not read here.
    std::string out;
    if (s.negative) out = std::string(PhraseText(lang, Phrase::Minus)) + ' ';
    return out + SpokenOver(lang, SpokenProduct(s.a.numerator, s.b.numerator, lang),
                            SpokenProduct(s.a.denominator, s.b.denominator, lang));
}

std::string SpokenDecimalOf(const Working& w, int lang) {
    const DecimalExpansion e = DecimalOf(w);
    const std::string_view digits(e.digits.data(), e.count);
    // Splits the digits where the period starts: "16" with periodStart 1 gives "1" and the
    // repeating "6". Without a period all digits are fixed and the second part is empty.
    const std::size_t fixed = e.periodic ? e.periodStart : e.count;
    const std::string integer = std::to_string(e.integer);
    return SpokenDecimalText(
        lang, {e.negative, integer, digits.substr(0, fixed), digits.substr(fixed), e.truncated});
}

std::string RangeText(const Working& w, int lang) {
    return PhraseWith(lang, Phrase::WouldLeaveRange, PhraseText(lang, RangePhrase(w.what)),
                      std::to_string(w.value));
}

NewsText NotConvertedNews(Subject s) {
    switch (s) {
    case Subject::First: return NewsText::FirstNotConverted;
    case Subject::Second: return NewsText::SecondNotConverted;
    case Subject::Result: break;
    }
    return NewsText::ResultNotConverted;
}

}  // namespace

std::string SpokenTerm(const Term& t, int lang) {
    return SpokenFractionText(lang, {t.negative, t.compound, t.whole, t.numerator, t.denominator});
}

std::string Announcement(Subject s, const Term& t, int lang) {
    return std::string(PhraseText(lang, SubjectPhrase(s))) + ", " + SpokenTerm(t, lang);
}

std::string AnnouncementOf(const Working& w, int lang) {
    const std::string kept = SpokenTerm(w.kept, lang);
    switch (w.kind) {
    case WorkingKind::DivisionByZero:
        return Filled(NewsTextOf(lang, NewsText::DivisionByZero), kept);
    case WorkingKind::TooLarge:
        return Filled(NewsTextOf(lang, NewsText::NotCalculated), RangeText(w, lang), kept);
    case WorkingKind::NotConverted:
        return Filled(NewsTextOf(lang, NotConvertedNews(w.subject)), RangeText(w, lang), kept);
    default: break;
    }
    return Announcement(w.subject, w.End(), lang);
}

std::string SpokenWorking(const Working& w, int lang) {
    const std::string equals = ' ' + std::string(NewsTextOf(lang, NewsText::Equals)) + ' ';
    std::string chain;
    for (std::uint8_t i = 0; i < w.count; ++i) {
        if (i) chain += equals;
        chain += SpokenStep(w.steps[i], lang);
    }
    // A refusal gets no decimal. The steps reached are read before it; with none, the announcement
    // stands alone, without a leading full stop.
    if (w.Refused())
        return chain.empty() ? AnnouncementOf(w, lang) : chain + ". " + AnnouncementOf(w, lang);
    chain += equals + SpokenDecimalOf(w, lang);
    std::string what;
    switch (w.kind) {
    case WorkingKind::Reduction:
        what = PhraseWith(lang, Phrase::ReducedBy, std::to_string(w.divisor));
        break;
    case WorkingKind::ToCompound: what = PhraseText(lang, Phrase::ToCompound); break;
    case WorkingKind::ToFraction: what = PhraseText(lang, Phrase::ToFraction); break;
    // Other kinds are read as the bare chain; the three above put the subject and the change
    // before it.
    default: return chain;
    }
    return std::string(PhraseText(lang, SubjectPhrase(w.subject))) + ", " + what + ", " + chain;
}

}  // namespace vendilo
