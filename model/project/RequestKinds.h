// The request kinds the project's resolver answers (CProject::ResolveRequest), one commented
// table in CProjectResolver.cpp: how each kind is answered. A kind the table does not hold is
// answered by nobody but the object a request is addressed to.
#pragma once

#include "platform/core/Types.h"

// How the resolver answers a kind. Direct kinds are answered from the project's data and the
// property formulas; the others walk the connection network from the request's ports and
// combine the answers of the objects met, in one of the common ways or by the kind's own rule.
enum class RequestAnswer : BYTE {
    Direct,
    FirstAnswer,          // the first object that answers writes result 0; the walk ends
    FirstAnswerDirected,  // the same along the flow: connectors pass only with a determined role
    FirstAnswerWithHosts, // the same, stepping into the hosts of the components met
    StoppingSum,          // answers add up; an answering object ends its branch
    PassingSum,           // answers add up; the walk goes on through answering objects
    StoppingMaximum,      // the largest answer; an answering object ends its branch
    SmallestAdjacentPipe, // the smallest positive answer of the pipes at the ports
    NetworkMaximum,       // the largest answer over every record of the request's network
    FirstConnectorAnswer, // the first connector that answers writes result 0
    OwnRule,              // the kind's own rule
};

// Variations of the common ways.
namespace RequestFlag {
constexpr BYTE NoDispatchTest = 0x01;    // an answer never marks a dispatched request handled
constexpr BYTE FlowDirectionOnly = 0x02; // direction options 0 in the first step and the passes
constexpr BYTE EachObjectOnce = 0x04;    // an object met again on the path is not asked again
constexpr BYTE UnsetAsDetermined = 0x08; // statuses still unset at the end become 2
constexpr BYTE KeepUnset = 0x10;         // statuses still unset at the end are left to the common end
} // namespace RequestFlag

struct RequestKind {
    WORD kind;
    RequestAnswer answer;
    BYTE flags;      // RequestFlag bits
    WORD askedKind;  // another kind the objects are asked (0: the request's own)
    WORD secondKind; // a second kind asked of the same object (0: none)
};

// The entry of a kind (the high word of a request code); null for a kind the resolver does not
// answer.
const RequestKind* FindRequestKind(int kind);
// Every entry, ascending by kind.
const RequestKind* GetRequestKinds(int& count);
