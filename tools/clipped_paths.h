#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <memory>

namespace art {

// A paint device that draws on another one with every clip already applied: each shape reaches
// the target cut to the clip, as plain filled paths. SVG written by Qt keeps no clip, and some
// desktops' SVG renderers would ignore one, so a drawing that cuts its parts with clips draws
// through this to come out the same everywhere.
class ClippedPaths : public QPaintDevice {
  public:
    explicit ClippedPaths(QPaintDevice& target);
    ~ClippedPaths() override;
    ClippedPaths(const ClippedPaths&) = delete;
    ClippedPaths& operator=(const ClippedPaths&) = delete;
    ClippedPaths(ClippedPaths&&) = delete;
    ClippedPaths& operator=(ClippedPaths&&) = delete;

    QPaintEngine* paintEngine() const override;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    QPaintDevice& target_;
    std::unique_ptr<QPaintEngine> engine_;
};

} // namespace art
