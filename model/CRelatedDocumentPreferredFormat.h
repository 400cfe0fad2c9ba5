// The file format the user prefers for one kind of related document; the project keeps one per
// kind the user chose a format for.
#pragma once

#include "model/ClassTags.h"
#include "platform/core/CObject.h"
#include "platform/core/Types.h"

class CArchive;
class CQuorvexFile;

class CRelatedDocumentPreferredFormat : public CObject {
    DECLARE_DYNAMIC(CRelatedDocumentPreferredFormat)

public:
    CRelatedDocumentPreferredFormat() = default;
    CRelatedDocumentPreferredFormat(BYTE kind, BYTE format) : m_Kind(kind), m_Format(format) {}
    CRelatedDocumentPreferredFormat(const CRelatedDocumentPreferredFormat&) = default;
    CRelatedDocumentPreferredFormat& operator=(const CRelatedDocumentPreferredFormat&) = default;
    ~CRelatedDocumentPreferredFormat() override = default;

    // The record version, the kind and the format; loading refuses any version but the current.
    virtual void Serialize(CArchive& ar, CQuorvexFile* file);

    WORD m_ClassTag = ClassTag::RelatedDocumentPreferredFormat;
    BYTE m_Kind = 255;   // RelatedDocumentKind code; 255 none
    BYTE m_Format = 255; // file-format code; 255 none
};
