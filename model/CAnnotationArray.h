// The project's list of annotations, of all five classes, and how it is read from a project
// file. Its owner deletes the annotations.
#pragma once

#include "model/CAnnotation.h"
#include "model/ObjectArrays.h"

class CAnnotationArray : public CProjectDispObjArrayOf<CAnnotation> {};

// A new annotation of the class a stored tag names (project, text, component, connector or
// floor-plan object annotation), made with its project constructor; null for any other tag.
CAnnotation* CreateAnnotationForTag(WORD tag, CProject* project);

// Reads a list written by StoreObjectArray: the annotations held now are deleted, then each
// stored one is made by its tag for the file's project and reads itself. A tag of no
// annotation class abandons the load with "<owner class>: <member>: Unsupported Object Type".
void LoadAnnotationArray(CArchive& ar, CQuorvexFile* file, CAnnotationArray& array, const ArrayOwner& owner);
