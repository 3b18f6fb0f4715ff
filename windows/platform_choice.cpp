#include "windows/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace duomatch {

void preferX11() {
    // The toolkit tries the platforms of the list in turn, and takes the first that starts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
    }
}

} // namespace duomatch
