#include "platform/testsupport/Fixtures.h"

namespace testsupport {

QString AccessFixturePath()
{
    return QStringLiteral(PLEXA_FIXTURES_DIR "/access97/nwind.mdb");
}

}  // namespace testsupport
