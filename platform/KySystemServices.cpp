/*
 * Makes random GUIDs from getrandom and hands out one shared service object.
 */
#include "KySystemServices.h"

#include <sys/random.h>

#include <cerrno>

KyResult KySystemServices::createGuid(KyGUID& guid) const
{
  uint8_t bytes[16];
  size_t filled = 0;
  while (filled < sizeof bytes)
  {
    ssize_t n = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (n < 0)
    {
      if (errno == EINTR)
        continue;
      return eFileIoError;
    }
    // getrandom may deliver fewer bytes than asked, so the next round continues after them.
    filled += static_cast<size_t>(n);
  }
  // Sets version 4 and the variant bits: 0xAB here becomes 0x4B.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  guid = KyGUID(bytes);
  return eOk;
}

KySystemServices* kyrxSystemServices()
{
  static KySystemServices services;
  return &services;
}
