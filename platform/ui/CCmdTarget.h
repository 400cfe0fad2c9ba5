// Command routing: a class declares in a message map which command ids (and which window
// messages) it handles; a command, or the question whether a command is available, travels
// along a route of targets (active view, its document, the frame, the application) until one
// of them handles it.
//
// Each map entry carries a small thunk that calls the member with its own signature, so no
// member pointer is ever cast to another type. Window classes add their own entry macros (window
// messages, WM_NOTIFY) on the same record.
#pragma once

#include "platform/core/CObject.h"
#include "platform/core/Types.h"
#include "platform/ui/WindowMessages.h"

class CCmdTarget;
class CCmdUI;

// Everything a handler may need of the message that reached it.
struct AFX_MSG_CALL {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT id = 0;           // command or control id
    int code = 0;          // notification code
    void* extra = nullptr; // CCmdUI* for update handlers, NMHDR* for WM_NOTIFY
    LRESULT* result = nullptr;
};

// Calls the entry's member on the target; TRUE when the message counts as handled.
using AFX_MSG_THUNK = BOOL (*)(CCmdTarget* target, AFX_MSG_CALL& call);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;          // WM_COMMAND for commands, control notifications and update handlers
    int nCode;              // CN_COMMAND (0), CN_UPDATE_COMMAND_UI, BN_CLICKED, a WM_NOTIFY code ...
    UINT nID;               // first id
    UINT nLastID;           // last id of a range (nID for one)
    AFX_MSG_THUNK pfnThunk; // null ends the table
};

// With CN_COMMAND: ask whether a handler exists without running it; the handler's target is
// written here.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // Looks (WM_COMMAND, nCode, nID) up in this class's map and its bases' maps. A command's
    // handler runs, unless pHandlerInfo is given: then only its target is reported. For
    // CN_UPDATE_COMMAND_UI pExtra is the CCmdUI and the update handler runs. TRUE when handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The first entry of the map chain for the message, code and id; null when none.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, int nCode, UINT nID) const;
    // Finds the entry and calls it; FALSE when there is none or it declined.
    BOOL DispatchMessageEntry(UINT nMessage, int nCode, UINT nID, AFX_MSG_CALL& call);

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }
};

#define DECLARE_MESSAGE_MAP()                                                                                          \
public:                                                                                                                \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override                                                                   \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        using TheBaseClass = baseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, nullptr                                                                                            \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, &entries[0]};                                     \
    return &map;                                                                                                       \
    }

// The member of the class being mapped, on the target.
#define AFX_THIS(target) static_cast<ThisClass*>(target)

#define ON_COMMAND(id_, memberFxn)                                                                                     \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id_), static_cast<UINT>(id_),                                           \
     [](CCmdTarget* t, AFX_MSG_CALL&) -> BOOL {                                                                        \
         AFX_THIS(t)->memberFxn();                                                                                     \
         return TRUE;                                                                                                  \
     }},

#define ON_COMMAND_RANGE(id_, idLast_, memberFxn)                                                                      \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id_), static_cast<UINT>(idLast_),                                       \
     [](CCmdTarget* t, AFX_MSG_CALL& c) -> BOOL {                                                                      \
         AFX_THIS(t)->memberFxn(c.id);                                                                                 \
         return TRUE;                                                                                                  \
     }},

#define ON_UPDATE_COMMAND_UI(id_, memberFxn)                                                                           \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, static_cast<UINT>(id_), static_cast<UINT>(id_),                                 \
     [](CCmdTarget* t, AFX_MSG_CALL& c) -> BOOL {                                                                      \
         AFX_THIS(t)->memberFxn(static_cast<CCmdUI*>(c.extra));                                                        \
         return TRUE;                                                                                                  \
     }},

#define ON_UPDATE_COMMAND_UI_RANGE(id_, idLast_, memberFxn)                                                            \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, static_cast<UINT>(id_), static_cast<UINT>(idLast_),                             \
     [](CCmdTarget* t, AFX_MSG_CALL& c) -> BOOL {                                                                      \
         AFX_THIS(t)->memberFxn(static_cast<CCmdUI*>(c.extra));                                                        \
         return TRUE;                                                                                                  \
     }},

// A control's notification (BN_CLICKED, EN_CHANGE ...) from the control with the id.
#define ON_CONTROL(code_, id_, memberFxn)                                                                              \
    {WM_COMMAND, static_cast<int>(code_), static_cast<UINT>(id_), static_cast<UINT>(id_),                              \
     [](CCmdTarget* t, AFX_MSG_CALL&) -> BOOL {                                                                        \
         AFX_THIS(t)->memberFxn();                                                                                     \
         return TRUE;                                                                                                  \
     }},

#define ON_CONTROL_RANGE(code_, id_, idLast_, memberFxn)                                                               \
    {WM_COMMAND, static_cast<int>(code_), static_cast<UINT>(id_), static_cast<UINT>(idLast_),                          \
     [](CCmdTarget* t, AFX_MSG_CALL& c) -> BOOL {                                                                      \
         AFX_THIS(t)->memberFxn(c.id);                                                                                 \
         return TRUE;                                                                                                  \
     }},
