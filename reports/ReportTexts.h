// Texts that several outputs build from the objects they list.
#pragma once

#include "platform/core/CString.h"

#include <vector>

class CEquipment;

// The objects' tags in natural order joined by ", " (each tag once when unique); from the
// second tag on, a joined text longer than 25 characters gives the word instead.
CString JoinTagsOrWord(const std::vector<CEquipment*>& objects, const char* word, bool unique = false);
// The objects' type names, each once, in natural order, joined by ", ".
CString JoinTypeNames(const std::vector<CEquipment*>& objects);
