#pragma once

#include "elements/BcfElement.h"
#include "platform/KyResult.h"

#include <cstddef>
#include <cstdint>
#include <string>

// What the fuzz targets share. Linking this gives each target the module,
// loaded once before the first input, and a scratch folder of its process.
namespace BcfFuzz
{
// Loads the module and makes the scratch folder; the fuzz targets' own
// LLVMFuzzerInitialize does so.
void initialize();

// A folder of this process only, ending with "/"; removed at exit.
const std::string& scratchFolder();

// Writes bytes to a file; a harness that cannot is broken, not fuzzed.
void writeFile(const std::string& path, const uint8_t* data, size_t size);
std::string readFile(const std::string& path);

// Reads a whole document through KyBcfRoot, as the data accessor does.
KyResult readDocument(const std::string& path, KySmartPtr<KyBcf::KyBcfElement>& element);
// Writes an element as a whole document through KyBcfRoot.
KyResult writeDocument(const std::string& path, const KySmartPtr<KyBcf::KyBcfElement>& element);

// Reports a broken promise of the library as a finding.
[[noreturn]] void fail(const char* what);
} // namespace BcfFuzz
