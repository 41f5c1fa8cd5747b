#pragma once

#include "meter/PoemAnalysis.h"

class CPoem;
class CYoReading;

// The whole analysis of a poem read by ReadText: fits every verse line, finds
// the stanza, recognises the rhythm and, with endings, finds the rhymes and
// clausulae of the lines and the stress profile of every stanza position; yo,
// when given, tells the rhymes which stressed е is a ё.
CPoemAnalysis AnalysePoem(const CPoem& poem, bool endings = true, const CYoReading* yo = nullptr);
