#pragma once

class CObjLine;
class CLineAnalysisRes;
class CPoemAnalysis;

// The steps of the metre analysis, in their order.

// The line's syllables, scheme and the foot it fits best.
void FitLine(const CObjLine& line, CLineAnalysisRes& result);
// The stanza length and the fit expected at every stanza position, from the
// fitted lines; each line then takes its position's fit.
void AnalyseStanza(CPoemAnalysis& analysis);
// Whether the rhythm is classical, else every position fitted to dolnik; then
// whether it is recognised and, if so, where each line errs.
void AnalyseRhythm(CPoemAnalysis& analysis);
