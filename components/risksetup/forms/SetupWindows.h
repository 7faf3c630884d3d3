#pragma once

// What the windows of the risk components' set-up wizards share.

#include <QDialog>

namespace risksetup {

// A dialog of fixed size with a caption and a close box only.
void FixedWindow(QDialog* dialog);

} // namespace risksetup
