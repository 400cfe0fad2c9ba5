#include "platform/ui/CDialogTemplate.h"

const CDlgControlDecl* CDialogTemplate::Find(int controlId) const
{
    for (const CDlgControlDecl& control : controls)
        if (control.id == controlId)
            return &control;
    return nullptr;
}
