// The insert-component handlers: a decoded family command becomes a new component of the
// family's class, which then follows the cursor until the user places it.
#include "view/CQuorvexView.h"

#include "model/CComponent.h"
#include "platform/core/MessageBox.h"

bool CQuorvexView::BeginFamilyInsertion(const InsertFamily& family, UINT, const InsertVariant& variant)
{
    CProject* project = GetProject();
    if (!project || !project->CanEdit())
        return false;
    // The family's builder constructs the component and applies the family's own set-up steps
    // (orientation, port direction, service flags), so every family is handled alike here.
    const InsertCommandTable::InsertFactory factory = InsertCommandTable::FindInsertFactory(family.m_ClassName);
    CComponent* component = factory ? factory(project, variant) : nullptr;
    if (!component) {
        // The family's classes are not part of this build: say so instead of doing nothing.
        AfxMessageBox("This kind of component cannot be inserted yet.", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // The insertion owns the component from here on and records it as one undo step.
    BeginInsertComponent(component);
    return true;
}
