#pragma once

#include "KyGUID.h"
#include "KyResult.h"

// Services of the operating system that the kernel hands out.
class KySystemServices
{
public:
  // A random (version 4) GUID from the operating system's random source.
  KyResult createGuid(KyGUID& guid) const;
};

KySystemServices* kyrxSystemServices();
