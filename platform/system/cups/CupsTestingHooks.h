#pragma once
// What the CUPS backend offers its tests, and nothing else uses: the printing system's answers
// and the hand-over of jobs, replaced by the tests' own.

#include <functional>
#include <string>

struct TCupsRequest;
struct TDestinationPage;
struct TDestinationPaper;
struct TChosenDots;

namespace testing_hooks {

// Takes the place of the printing system in DestinationPage; empty restores libcups.
using TDestinationAsker = std::function<TDestinationPage(
    const std::string& queue, const TChosenDots& chosen, const TDestinationPaper& paper)>;
void SetDestinationAsker(TDestinationAsker asker);

// Takes the place of libcups in SendToCups (the tests record the requests); empty restores
// libcups.
using TCupsSender = std::function<void(const TCupsRequest&)>;
void SetCupsSender(TCupsSender sender);

}  // namespace testing_hooks
