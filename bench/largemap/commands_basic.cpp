// The status bar's text on the large map: what one change of it costs.

#include "LargeMapBench.h"

#include "platform/runtime/Progress.h"

namespace {

bench::RegisterLargeMapCommand statusText("status-text", "200 changes of the status bar's main text, as a pulse paints them",
                                          [](bench::LargeMapRun& run) {
                                              // The sink is looked up before the step starts, so
                                              // the printed seconds cover only the loop of text
                                              // changes.
                                              runtime::ProgressSink& bar = *run.Main().StatusBarSink();
                                              constexpr int changes = 200;
                                              run.Step("status-text", [&] {
                                                  // Integer division makes the text run from 0% (k =
                                                  // 1) to 100% (k = 200), with each percentage from 1
                                                  // to 99 sent twice in a row.
                                                  for (int k = 1; k <= changes; ++k)
                                                      bar.SetStatusText(QStringLiteral("Calculating . . . %1%").arg(k / 2), 1);
                                              });
                                          });

}  // namespace
