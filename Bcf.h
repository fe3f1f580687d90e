#pragma once

// The whole public interface of the BCF SDK.
#include "platform/KyKernel.h"

#include "module/BcfModule.h"
#include "module/BcfTimeStamp.h"
#include "module/BcfUtils.h"

#include "elements/BcfElement.h"
