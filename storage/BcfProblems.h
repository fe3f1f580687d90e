#pragma once

#include "elements/BcfFinding.h"
#include "platform/KyString.h"

namespace KyBcf
{
class KyBcfArchive;
class KyBcfTopicFolder;

// Why an archive cannot be saved, as findings a host and the tool show:
// each problem names the file (its entry path), the element and the rule it
// breaks ("Topic has no CreationAuthor"). Warnings name what is saved as it
// is but other tools may refuse. The problems are there exactly when the
// archive does not validate.
namespace Problems
{
// The problems and warnings of one topic folder, whose files lie in the
// folder folderName of the archive.
KyBcfFindings ofTopicFolder(const KyBcfTopicFolder& folder, const KyString& folderName);

// Those of the whole archive: its version, project and every topic folder.
// The problems that reading found (folders that hold one topic) are the
// archive's findings already and are not repeated.
KyBcfFindings ofArchive(const KyBcfArchive& archive);
} // namespace Problems
} // namespace KyBcf
