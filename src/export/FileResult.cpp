#include "export/FileResult.h"

#include "export/FileNaming.h"

// Success carries no message; workingDir comes from FolderOfFile.
FileResult FileResult::done(const QString &fileName)
{
    return {Status::Done, {}, fileName, FolderOfFile(fileName)};
}
