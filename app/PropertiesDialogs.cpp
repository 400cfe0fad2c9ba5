#include "app/PropertiesDialogs.h"

#include "app/CDlgProjectShape.h"

void RegisterPropertiesDialogs()
{
    CProjectShape::SetPropertiesEditor(&CDlgProjectShape::Edit);
}
