#pragma once
// The working checked in exact arithmetic (GMP), independently of how the calculator writes it:
// each step worth the step before, products written out as the numbers they give, every number
// within the calculator's range, the decimal the exact long division, and the end the number
// shown. Shared by the headless checker and the window soak.

#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "core/working.h"

namespace vendilo::test {

mpq_class ValueOf(const Term& t);
mpq_class ValueOf(const vendilo::Step& s);

// The decimal of a value by long division, marked as the calculator marks it ("." separator).
std::string ReferenceDecimal(const mpq_class& v);

// What is wrong with a working that should end in `shown`; empty when nothing is.
std::string WorkingFault(const Working& w, const Term& shown);

}  // namespace vendilo::test
