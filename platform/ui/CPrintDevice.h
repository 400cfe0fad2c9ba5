// Where a print job draws: one device context for the whole job (the job's set-up and clean-up
// use it) and the device context of each page as the page starts. The window system's device
// prints on a real printer or fills its preview; headless, the pages are recorded.
#pragma once

#include "platform/core/Types.h"

class CDC;

class CPrintDevice {
public:
    virtual ~CPrintDevice() = default;
    // The job's device context; null when the printer could not be opened.
    virtual CDC* GetJobDC() = 0;
    // A new page (from 1) and the device context to draw it on; null ends the job.
    virtual CDC* StartPage(UINT page) = 0;
    virtual void EndPage(UINT page) = 0;
};
