#pragma once
#include <QString>

namespace sample_tool {

// Starts the program's windows on copies of the installed databases,
// builds every sample whose file name contains `filter` and writes it into
// `output`. 0 when every sample was built without a message.
int run(const QString& installFolder, const QString& output, const QString& filter);

}
