// The two halves of the value-request resolver behind CProject::ResolveRequest, for its own
// source files only.
#pragma once

#include "model/CMyArray.h"

class CProject;
class CUpdateInfo;
struct RequestKind;

// Answers a direct kind from the project's data and the property formulas; sets the status of
// result 0 (the path-record kinds set the dispatch marks instead).
void AnswerDirectRequest(CProject& project, CUpdateInfo& request);
// Answers a network kind by walking the connection table from the start nodes in path (which
// grows with the walk).
void AnswerNetworkRequest(CProject& project, CUpdateInfo& request, const RequestKind& kind, CMyArray<int, int>& path);
