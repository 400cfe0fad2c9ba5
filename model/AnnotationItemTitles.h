// Annotation item ids and their titles. One id space serves every owner class: each owner
// answers only the ids it supports and formats their texts itself. The titles name the items in
// type descriptions, the annotation dialogs, the hidden-annotation page and the connector
// annotation insert dialog.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

namespace AnnotationItem {
constexpr WORD Name = 0;           // the project's name
constexpr WORD Location = 1;       // the project's location
constexpr WORD Identification = 2; // the tag line
constexpr WORD Type = 70;          // shown, with the tag, on a component sharing its host's ports
constexpr WORD Reference = 623;    // uses the ID fonts of component annotations
constexpr WORD Callout = 634;      // texts follow the route segment the annotation is tied to
constexpr WORD Last = 668;         // the highest id of the table
} // namespace AnnotationItem

// The item's title; an empty text for an id without one (614-617, 630, 632 and ids past 668).
CString GetAnnotationItemTitle(WORD id);
