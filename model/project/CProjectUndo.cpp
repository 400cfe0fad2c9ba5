// The project's undo stack: a list of undo levels, oldest first. Levels below the position are
// the undoable steps (the most recent last), those from the position up to the last but one the
// redoable steps (the next to redo first), and the last level is always an empty spare that
// receives the next step. At most UndoLimit steps are kept.
#include "model/project/CProject.h"

#include "model/project/CProjectObjectIndex.h"
#include "model/project/CUndoItems.h"

namespace {

int LevelCount(const CUndoLevelArray& levels)
{
    return static_cast<int>(levels.GetSize());
}

// Deletes the level at index and takes it out of the list.
void DropLevel(CUndoLevelArray& levels, int index)
{
    delete levels.GetAt(index);
    levels.RemoveAt(index);
}

} // namespace

void CProject::DeleteUndoLevels()
{
    for (INT_PTR i = 0; i < m_UndoLevelArray.GetSize(); ++i)
        delete m_UndoLevelArray.GetAt(i);
    m_UndoLevelArray.RemoveAll();
}

void CProject::ResetUndo()
{
    DeleteUndoLevels();
    m_CurrentUndoLevel = 0;
    m_bNewUndoLevel = 1;
    m_UndoLevelArray.Add(new CUndoLevel(this));
    m_bUndoLevelOpen = 0;
    m_OpenUndoLevel = 0;
}

void CProject::RunRecordedAndDropped(void (CProject::*step)())
{
    const int suspend = m_UndoSuspend;
    m_UndoSuspend = 0;
    RequestNewUndoStep();
    try {
        (this->*step)();
    } catch (...) {
        m_UndoSuspend = suspend;
        ResetUndo();
        throw;
    }
    m_UndoSuspend = suspend;
    ResetUndo();
}

void CProject::RequestNewUndoStep()
{
    m_bNewUndoLevel = 1;
}

int CProject::AddUndoItem(CUndoItem* item)
{
    if (!item)
        return -1;
    if (m_UndoSuspend > 0) {
        delete item;
        return -1;
    }
    if (m_CurrentUndoLevel == 0)
        m_bNewUndoLevel = 1;
    if (m_bNewUndoLevel) {
        CloseUndoStep();
        // The level at the position (the spare, or the first redoable step, whose redo is given
        // up now) becomes the new step.
        m_UndoLevelArray.GetAt(m_CurrentUndoLevel)->Clear();
        while (m_CurrentUndoLevel >= UndoLimit) {
            DropLevel(m_UndoLevelArray, 0);
            --m_CurrentUndoLevel;
        }
        ++m_CurrentUndoLevel;
        m_UndoLevelArray.InsertAt(m_CurrentUndoLevel, new CUndoLevel(this));
        // The rest of the redo tail goes, the newest first.
        for (int i = LevelCount(m_UndoLevelArray) - 1; i > m_CurrentUndoLevel; --i)
            DropLevel(m_UndoLevelArray, i);
        m_bNewUndoLevel = 0;
    }
    const int level = m_CurrentUndoLevel - 1;
    m_UndoLevelArray.GetAt(level)->AddItem(item, m_UndoCompactionSuspend == 0);
    m_bUndoLevelOpen = 1;
    m_OpenUndoLevel = level;
    return level;
}

void CProject::CloseUndoStep()
{
    if (m_bUndoLevelOpen && m_CurrentUndoLevel > 0 && m_OpenUndoLevel == m_CurrentUndoLevel - 1) {
        CUndoLevel* level = m_UndoLevelArray.GetAt(m_OpenUndoLevel);
        level->Compact();
        if (level->GetSize() == 0) {
            --m_CurrentUndoLevel;
            DropLevel(m_UndoLevelArray, m_CurrentUndoLevel);
        }
    }
    m_bUndoLevelOpen = 0;
}

bool CProject::CanUndo()
{
    CloseUndoStep();
    return m_CurrentUndoLevel > 0;
}

void CProject::Undo()
{
    if (!CanUndo())
        return;
    --m_CurrentUndoLevel;
    m_UndoLevelArray.GetAt(m_CurrentUndoLevel)->Undo();
    InvalidateCrossings();
}

bool CProject::CanRedo() const
{
    return m_CurrentUndoLevel < LevelCount(m_UndoLevelArray) - 1;
}

void CProject::Redo()
{
    if (!CanRedo())
        return;
    m_UndoLevelArray.GetAt(m_CurrentUndoLevel)->Redo();
    ++m_CurrentUndoLevel;
    InvalidateCrossings();
}

bool CProject::IsUndoStepEmpty() const
{
    if (m_bNewUndoLevel || m_CurrentUndoLevel == 0)
        return true;
    return m_UndoLevelArray.GetAt(m_CurrentUndoLevel - 1)->GetSize() == 0;
}

void CProject::CancelUndoStep()
{
    // A requested step that received nothing has nothing to revert; undoing here would revert
    // the step before it instead.
    if (m_bNewUndoLevel || !CanUndo())
        return;
    Undo();
    DropLevel(m_UndoLevelArray, m_CurrentUndoLevel);
    m_bNewUndoLevel = 1;
}

int CProject::FindListPosition(const CObject* obj, int list) const
{
    int found = -1;
    const int position = m_pIndex->Find(obj, &found);
    return position >= 0 && found == list ? position : -1;
}

void CProject::PrefetchListChange(int list, const CObject* obj, int position, bool near, bool alive) const
{
    m_pIndex->Prefetch(list, obj, position, near, alive);
}

void CProject::NoteUndoReplay(const CObject* obj)
{
    MarkModified();
    if (!obj)
        return;
    m_pIndex->Changed(obj);
}
