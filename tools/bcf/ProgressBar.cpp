/*
 * Redraws a single line by returning to its start each time; stop() erases it, so that later
 * output begins on an empty line.
 */
#include "ProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace
{
// The string of # in draw() must be at least this long.
const int kWidth = 40;
}

ProgressBar::ProgressBar() : m_visible(isatty(STDERR_FILENO) == 1) {}

void ProgressBar::start(const KyString&)
{
  m_done = 0;
  draw();
}

void ProgressBar::stop()
{
  if (m_visible)
    std::fputs("\r\033[K", stderr);
}

void ProgressBar::meterProgress()
{
  ++m_done;
  draw();
}

void ProgressBar::setLimit(int max) { m_limit = std::max(max, 0); }

void ProgressBar::draw() const
{
  if (!m_visible || m_limit == 0)
    return;
  // With 3 of 8 done, 3 * 40 / 8 = 15 cells are filled; steps beyond the limit leave the bar full.
  int filled = std::min(kWidth, m_done * kWidth / m_limit);
  std::fprintf(stderr, "\r[%.*s%*s] %d/%d", filled, "########################################", kWidth - filled, "",
               std::min(m_done, m_limit), m_limit);
  std::fflush(stderr);
}
