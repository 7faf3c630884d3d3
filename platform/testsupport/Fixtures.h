#pragma once

#include <QString>

namespace testsupport {

// A real Access 97 (Jet 3) database, the Northwind sample (see fixtures/access97/README.md).
// Tests copy it before changing it.
QString AccessFixturePath();

}  // namespace testsupport
