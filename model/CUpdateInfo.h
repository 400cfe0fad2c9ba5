// A value request: what a component or connector asks of the network around it (a fluid, a
// flow, an air state, a supply ...), where it stands and where the answers go.
//
// Only what the equipment base needs is declared so far: a request built on the heap belongs to
// whoever it was handed to, who deletes it. The value-request record adds its fields, its
// constructors and its operations, and defines the destructor.
#pragma once

class CUpdateInfo {
public:
    ~CUpdateInfo();
};
