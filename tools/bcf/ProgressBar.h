#pragma once

#include "platform/KyProgressMeter.h"

// A progress bar on standard error, drawn only when standard error is a
// terminal.
class ProgressBar : public KyDbHostAppProgressMeter
{
public:
  ProgressBar();
  void start(const KyString& displayString = KyString::kEmpty) override;
  void stop() override;
  void meterProgress() override;
  void setLimit(int max) override;

private:
  void draw() const;

  bool m_visible;
  int m_limit = 0;
  int m_done = 0;
};
