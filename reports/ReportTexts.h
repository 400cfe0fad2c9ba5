// Texts that several outputs build from the objects they list.
#pragma once

#include "platform/core/CString.h"

#include <vector>

class CEquipment;

// The objects' tags in natural order joined by ", " (each tag once when unique); from the
// second tag on, a joined text longer than 25 characters gives the word instead.
CString JoinTagsOrWord(const std::vector<CEquipment*>& objects, const char* word, bool unique = false);
// Where an object goes in a list kept in natural tag order: at the object itself when it is
// listed already, else before the first listed object whose tag is greater (or at the end). A
// list not known to be sorted is searched from the front.
std::vector<CEquipment*>::iterator FindTagPlace(std::vector<CEquipment*>& list, CEquipment* object, const CString& tag,
                                                bool sorted);
// The objects' type names, each once, in natural order, joined by ", ".
CString JoinTypeNames(const std::vector<CEquipment*>& objects);
