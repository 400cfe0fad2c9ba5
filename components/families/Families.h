#pragma once

#include <span>

struct FamilyDescriptor;

// Every component family the program knows, in the order of their list (FamilyList.h).
std::span<const FamilyDescriptor* const> GetFamilies();

// Registers the object model's classes and every family's classes. The program calls it at
// start-up, and the tests and fuzz targets that load projects use the same call, so a family
// added to the list is known everywhere at once.
void RegisterAllFamilies();
