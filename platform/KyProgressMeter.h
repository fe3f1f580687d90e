#pragma once

#include "KyString.h"

// The host's progress meter; lent to the library, never owned by it.
class KyDbHostAppProgressMeter
{
public:
  virtual ~KyDbHostAppProgressMeter() = default;
  virtual void start(const KyString& displayString = KyString::kEmpty) = 0;
  virtual void stop() = 0;
  virtual void meterProgress() = 0;
  virtual void setLimit(int max) = 0;
};
