// Counts the bytes a test program holds through operator new, so that a test can check
// the most memory an operation held at once (link CountingAllocator.cpp into the test).
#pragma once

#include <cstddef>

// Starts a new measure: the peak becomes what is held now.
void ZacniMeratPamat();
// The bytes held now, and the most held at once since ZacniMeratPamat.
std::size_t DrzanaPamat();
std::size_t NajviacPamate();
