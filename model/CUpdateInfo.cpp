#include "model/CUpdateInfo.h"

CUpdateInfo::~CUpdateInfo() = default;
