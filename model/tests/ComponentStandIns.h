// The control-point vocabularies and the tee classes are not built yet. Until they are, the
// model tests link these definitions of what the component base declares for them: the texts
// name the fields they came from, and the tee test answers for CTeeStandIn (TeeStandIn.h). When
// those parts define them, this stand-in goes.
#pragma once
