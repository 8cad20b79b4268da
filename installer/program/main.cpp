// Installer: the setup launcher.
#include "installer/installer_app.h"

int main() { return RunInstaller(); }
