// The dialogs that objects of the model and the view open for their properties live in the
// application, above the libraries that ask for them: this installs them there. The application
// calls it at start-up; a test that drives an object's properties calls it itself.
#pragma once

void RegisterPropertiesDialogs();
