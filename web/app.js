// Ritmovid in the browser: the page around the core's module (ritmovid.js).
'use strict';

(() => {
  const kOptionsKey = 'ritmovid.options';
  const kDictionaryKey = 'ritmovid.dictionary';
  const kPoemKey = 'ritmovid.poem';
  // The placed lines with the kinds of their words, and the poem they make.
  const kPlacedKey = 'ritmovid.placed';
  // Set once the poem was checked: a reload shows its report again.
  const kReportKey = 'ritmovid.report';
  // How a copied poem writes its marks: 'stars' (м*оре) or 'acute' (мо́ре).
  const kAccentsKey = 'ritmovid.accents';
  // Kinds of the pieces of a placed line, as the module gives them.
  const kGap = 0;
  const kSettled = 1;
  const kGuessed = 2;
  const kUnknown = 3;

  const $ = (id) => document.getElementById(id);
  let core = null;
  let limits = null;  // what a poem and a dictionary file may hold, from the module
  let placed = null;  // the lines of the last placement: [[text, kind], ...]
  let wordSpans = [];  // the elements of the placed words, by line and piece

  // Local storage may be off or full: the page then works without it, and
  // says what it could not keep in an alarm that stays until the user closes it.
  function stored(key) {
    try {
      return localStorage.getItem(key);
    } catch (e) {
      return null;
    }
  }

  // Each thing not kept once, in the order it happened, until the user closes the alarm.
  const notKept = [];
  function alarmStorage(text) {
    if (!notKept.includes(text)) {
      notKept.push(text);
    }
    $('storage-alarm-text').replaceChildren(...notKept.map((line) => {
      const item = document.createElement('span');
      item.className = 'line';
      item.textContent = line;
      return item;
    }));
    $('storage-alarm').hidden = false;
  }

  // False, with the alarm, when the browser did not keep the value; the value
  // stored before stays.
  function store(key, value, what) {
    try {
      localStorage.setItem(key, value);
      return true;
    } catch (e) {
      const why = e.name === 'QuotaExceededError' ? 'хранилище браузера переполнено' : e.message;
      alarmStorage((what || 'Не удалось сохранить в хранилище браузера') + ' (' + why + ').');
      return false;
    }
  }

  const kPoemNotKept = 'Стихотворение не сохранено в хранилище браузера: после перезагрузки страницы его не будет. ' +
                       'Скопируйте текст, чтобы не потерять его';

  function forget(key) {
    try {
      localStorage.removeItem(key);
    } catch (e) {
      // Nothing kept, nothing to remove.
    }
  }

  function say(text, alarm) {
    const status = $('status');
    status.textContent = text;
    status.classList.toggle('alarm', Boolean(alarm));
    status.setAttribute('role', alarm ? 'alert' : 'status');
  }

  // The options: an object of the option keys, true for on; a missing key
  // keeps the option's default.
  function loadOptions() {
    try {
      return JSON.parse(stored(kOptionsKey)) || {};
    } catch (e) {
      return {};
    }
  }

  function buildOptions() {
    const options = loadOptions();
    const box = $('options');
    for (const option of core.options()) {
      const label = document.createElement('label');
      const input = document.createElement('input');
      input.type = 'checkbox';
      input.id = 'option-' + option.key;
      input.dataset.key = option.key;
      input.checked = option.key in options ? Boolean(options[option.key]) : option.on;
      input.addEventListener('change', () => {
        const now = loadOptions();
        now[option.key] = input.checked;
        store(kOptionsKey, JSON.stringify(now));
        if (placed) {
          renderMarks();
        }
      });
      label.append(input, ' ' + option.label);
      box.append(label);
      if (option.key === 'm_strdlg') {
        // The page asks nothing: this option is its picking out.
        const note = document.createElement('span');
        note.className = 'hint';
        note.id = 'option-m_strdlg-note';
        note.textContent = 'На этой странице диалога нет: включённый, выделяет слова, ударение в которых угадано ' +
            'или неизвестно.';
        box.append(note);
      }
    }
  }

  function currentOptions() {
    const options = {};
    for (const input of $('options').querySelectorAll('input[type=checkbox]')) {
      options[input.dataset.key] = input.checked;
    }
    return options;
  }

  // The dictionary: the bytes of StressData.txt, kept as a string of byte values.
  function loadDictionary() {
    const text = stored(kDictionaryKey) || '';
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) {
      bytes[i] = text.charCodeAt(i);
    }
    return bytes;
  }

  // Stores the dictionary; false when the browser did not keep it, and the
  // dictionary stored before stays. A dictionary that would leave no room for
  // the poem is not stored either: the poem comes first.
  function saveDictionary(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    }
    const before = stored(kDictionaryKey);
    let kept = store(kDictionaryKey, text, 'Словарь не сохранён в хранилище браузера: новые слова не запомнены');
    if (kept && !store(kPoemKey, poemText(), kPoemNotKept)) {
      forget(kDictionaryKey);
      if (before !== null) {
        store(kDictionaryKey, before);
      }
      store(kPoemKey, poemText(), kPoemNotKept);
      alarmStorage('Словарь не сохранён: в хранилище браузера не осталось бы места для стихотворения. ' +
                   'Новые слова не запомнены.');
      kept = false;
    }
    showDictionaryCount(loadDictionary());
    return kept;
  }

  function countWords(bytes) {
    let lines = 0;
    for (const b of bytes) {
      if (b === 10) {
        ++lines;
      }
    }
    return lines;
  }

  function showDictionaryCount(bytes) {
    const n = countWords(bytes);
    $('dictionary-count').textContent = n === 0 ? 'Словарь пуст.' : 'Слов в словаре: ' + n + '.';
    $('dictionary-export').disabled = n === 0;
    $('dictionary-clear').disabled = n === 0;
  }

  // The report is the core's own page. Only its tables, cells and colours are
  // kept; anything else is shown as text, and nothing of it ever runs.
  const kReportTags = new Set(['TABLE', 'TBODY', 'TR', 'TD', 'NOWRAP', 'FONT', 'TT', 'STRONG']);
  const kReportAttributes = new Set(['border', 'cellpadding', 'cellspacing', 'size', 'color']);
  // A "<" that does not begin one of the tags the core writes, exactly as it
  // writes them.
  const kForeignTag = new RegExp('<(?!(?:table border=0 cellpadding=1 cellspacing=1 >|/table>|tr>|/tr>|td>|/td>|' +
                                 'nowrap>|/nowrap>|font size=3 color="[A-Za-z]+">|/font>|tt>|/tt>|STRONG>|/STRONG>))');

  // True when the body holds nothing but the core's own tags and escaped text.
  function isPlainReport(body) {
    return !kForeignTag.test(body);
  }

  function cleanReport(body) {
    for (const element of body.querySelectorAll('*')) {
      if (!kReportTags.has(element.tagName)) {
        element.replaceWith(document.createTextNode(element.textContent || ''));
        continue;
      }
      const attributes = element.attributes;
      for (let i = attributes.length - 1; i >= 0; --i) {
        if (!kReportAttributes.has(attributes[i].name)) {
          element.removeAttribute(attributes[i].name);
        }
      }
    }
  }

  // The plain report shown, cut at its rows: body = frame[0] + rows[0] +
  // frame[1] + ... + frame[n], and the rows' elements. A report of the same
  // shape (a moved mark) then replaces only the rows that differ.
  let reportShown = null;

  function cutRows(body) {
    const frame = [];
    const rows = [];
    let last = 0;
    for (const match of body.matchAll(/<tr>[^]*?<\/tr>/g)) {
      frame.push(body.slice(last, match.index));
      rows.push(match[0]);
      last = match.index + match[0].length;
    }
    frame.push(body.slice(last));
    return {frame, rows};
  }

  // False when the report has another shape than the one shown.
  function replaceRows(cut) {
    if (reportShown === null || cut.rows.length !== reportShown.rows.length ||
        cut.frame.some((piece, i) => piece !== reportShown.frame[i])) {
      return false;
    }
    const changed = [];
    cut.rows.forEach((row, i) => {
      if (row !== reportShown.rows[i]) {
        changed.push(i);
      }
    });
    if (changed.length > 0) {
      // Parsed as rows of a table, in this document.
      const rows = document.createElement('tbody');
      rows.innerHTML = changed.map((i) => cut.rows[i]).join('');
      const fresh = rows.children;
      if (fresh.length !== changed.length) {
        return false;
      }
      const elements = [...fresh];
      changed.forEach((i, k) => {
        reportShown.elements[i].replaceWith(elements[k]);
        reportShown.elements[i] = elements[k];
      });
    }
    reportShown.rows = cut.rows;
    return true;
  }

  function showReport(html) {
    const start = html.indexOf('<body>');
    const end = html.lastIndexOf('</body>');
    // What follows "</body>" belongs to the body too, as a browser reads the page.
    const body = start >= 0 && end > start ? html.slice(start + 6, end) + html.slice(end + 7).replace('</html>', '') : '';
    if (body && isPlainReport(body)) {
      const cut = cutRows(body);
      if (!replaceRows(cut)) {
        const report = $('report');
        report.innerHTML = body;
        const elements = [...report.querySelectorAll('tr')];
        reportShown = elements.length === cut.rows.length ? {...cut, elements} : null;
      }
      pinTail();
      return;
    }
    reportShown = null;
    const page = new DOMParser().parseFromString(html, 'text/html');
    cleanReport(page.body);
    $('report').replaceChildren(...page.body.childNodes);
  }

  // The counts and the scheme of the syllables' table stay in view at the
  // report's right edge while the syllables scroll: their cells are marked
  // "tail", each at its distance from that edge. Not when they would take
  // most of the box (a long line on a phone), where the syllables need the room.
  function pinTail() {
    const table = $('report').querySelector('table');
    const head = table && table.rows.length > 0 ? [...table.rows[0].cells] : [];
    // The header's white "..." cells stand between those columns; the first begins them.
    const first = head.findIndex((cell) => {
      const font = cell.querySelector('font');
      return font !== null && font.getAttribute('color') === 'White';
    });
    if (first < 0) {
      return;
    }
    head.slice(first).forEach((cell) => {
      const font = cell.querySelector('font');
      cell.classList.toggle('spacer', font !== null && font.getAttribute('color') === 'White');
    });
    const spacing = parseFloat(getComputedStyle(table).borderSpacing) || 0;
    const widths = head.slice(first).map((cell) => cell.getBoundingClientRect().width);
    const right = [];
    let offset = 0;
    for (let k = widths.length - 1; k >= 0; --k) {
      right[k] = offset;
      offset += widths[k] + spacing;
    }
    const pin = offset < $('report').clientWidth * 0.7;
    for (const row of table.rows) {
      if (row.cells.length !== head.length) {
        continue;
      }
      for (let k = first; k < head.length; ++k) {
        const cell = row.cells[k];
        cell.classList.toggle('tail', pin);
        cell.classList.toggle('first', pin && k === first);
        cell.style.right = pin ? right[k - first] + 'px' : '';
      }
    }
  }

  function poemText() {
    return $('poem').value;
  }

  function setPoem(text) {
    $('poem').value = text;
    store(kPoemKey, text, kPoemNotKept);
  }

  // Every call of the module goes through here. A module that fails (out of
  // memory, an abort) is said and loaded anew: the page never stays dead.
  function callCore(work) {
    if (core === null) {
      say('Программа загружается заново, подождите.', true);
      return null;
    }
    try {
      return work();
    } catch (e) {
      restartCore(e);
      return null;
    }
  }

  // The module as index.html compiled it while the page loaded; else fetched
  // and compiled here.
  async function createCore() {
    const compiled = await window.ritmovidCompiled;
    if (!compiled) {
      return createRitmovid();
    }
    return createRitmovid({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiled, imports)
          .then((instance) => receive(instance, compiled))
          .catch((e) => say('Не удалось загрузить программу: ' + e.message, true));
        return {};
      },
    });
  }

  async function restartCore(failure) {
    core = null;
    const reason = 'Программа не справилась с этим текстом (' + ((failure && failure.message) || failure) + ')';
    say(reason + '; она загружается заново.', true);
    setButtons(false);
    try {
      core = await createCore();
      core.prepare();
      setButtons(true);
      say(reason + ' и загружена заново. Стихотворение и словарь на месте.', true);
    } catch (e) {
      say('Не удалось загрузить программу: ' + e.message, true);
    }
  }

  function setButtons(on) {
    for (const id of ['check', 'place', 'strip', 'share', 'copy', 'dictionary-import']) {
      $(id).disabled = !on;
    }
  }

  // The lines and characters of a text as a poem counts them: line breaks
  // are not characters, and a last line break makes no line.
  function poemSize(text) {
    let lines = 1;
    let breaks = 0;
    let surrogates = 0;
    for (let i = 0; i < text.length; ++i) {
      const c = text.charCodeAt(i);
      if (c === 10 || c === 13) {
        ++breaks;
        if (c === 13 && text.charCodeAt(i + 1) === 10) {
          ++i;
          ++breaks;
        }
        ++lines;
      } else if (c >= 0xDC00 && c <= 0xDFFF) {
        ++surrogates;
      }
    }
    if (/[\r\n]$/.test(text)) {
      --lines;
    }
    return {lines, characters: text.length - breaks - surrogates};
  }

  // Null when the text is within what a poem may hold; otherwise why not.
  function tooLong(text) {
    const size = poemSize(text);
    if (size.lines <= limits.lines && size.characters <= limits.characters) {
      return null;
    }
    return 'Слишком длинный текст: ' +
        (size.lines > limits.lines ? 'строк в нём ' + size.lines : 'знаков в нём больше ' + limits.characters) +
        '. Программа берёт стихотворения не длиннее ' + limits.lines + ' строк и ' + limits.characters +
        ' знаков: разделите текст на части.';
  }

  // Says so and gives false when the poem is too long to work on.
  function fits(text) {
    const refusal = tooLong(text);
    if (refusal !== null) {
      say(refusal, true);
    }
    return refusal === null;
  }

  // Brings the report into sight when the page shows it below the poem (a
  // phone), so that a check does not seem to do nothing.
  function revealReport() {
    const section = document.querySelector('.result');
    const bounds = section.getBoundingClientRect();
    if (bounds.top > window.innerHeight * 0.6 || bounds.bottom < 0) {
      section.scrollIntoView({block: 'start', behavior: 'smooth'});
    }
  }

  // offer: before a check of lines without any mark, offer to place the
  // marks first, as the window does; it is the user's own check, whose
  // report is brought into sight.
  function check(offer) {
    if (!fits(poemText())) {
      reportShown = null;
      $('report').replaceChildren();
      return false;
    }
    let started = performance.now();
    let result = callCore(() => core.check(poemText(), currentOptions(), offer === true));
    if (result === null) {
      return false;
    }
    if (result.unmarked > 0) {
      if (confirm(result.message)) {
        place();
      }
      started = performance.now();
      result = callCore(() => core.check(poemText(), currentOptions(), false));
      if (result === null) {
        return false;
      }
    }
    const checked = performance.now();
    store(kReportKey, '1', 'Не сохранено, что стихотворение проверено: после перезагрузки отчёта не будет');
    markStale(false);
    if (!result.ok) {
      reportShown = null;
      $('report').replaceChildren();
      $('report-legend').hidden = true;
      say(result.caption + ': ' + result.message + (result.hint === '' ? '' : ' ' + result.hint), true);
      selectMisplacedMark(result);
      return false;
    }
    showReport(result.report);
    // The report says what its bold type means only with the table of rhymes.
    $('report-legend').hidden = currentOptions().m_rhyme === true || $('report').querySelector('strong') === null;
    const shown = performance.now();
    window.ritmovidTimes = {check: checked - started, show: shown - checked};
    say('Проверено.');
    if (offer === true) {
      revealReport();
    }
    return true;
  }

  // After the message of a misplaced "*", the mark is selected in the poem, as
  // the windows do: the message is the line, as the core read it.
  function selectMisplacedMark(result) {
    if (result.line < 0) {
      return;
    }
    const lines = poemText().split('\n');
    if (result.line >= lines.length) {
      return;
    }
    const column = result.column;
    const start = lines.slice(0, result.line).reduce((sum, l) => sum + l.length + 1, 0) + Math.max(column, 0);
    const poem = $('poem');
    poem.focus();
    poem.setSelectionRange(start, column >= 0 ? start + 1 : start);
  }


  // The report shown belongs to a text since changed (or, false, to this one).
  function markStale(stale) {
    const shown = $('report').childNodes.length > 0;
    document.querySelector('.result').classList.toggle('stale', stale && shown);
    $('report-stale').hidden = !(stale && shown);
  }

  // A link to a check stays in the address only while the poem is the one it holds.
  function dropLink() {
    if (/^#(z|poem)=/.test(location.hash)) {
      history.replaceState(null, '', location.href.split('#')[0]);
    }
  }

  // The poem was changed by the user or by a command: the report no longer fits it.
  function poemChanged() {
    markStale(true);
    dropLink();
  }

  function hideMarks() {
    placed = null;
    wordSpans = [];
    forget(kPlacedKey);
    $('marks-section').hidden = true;
    $('marks').replaceChildren();
  }

  function place() {
    if (!fits(poemText())) {
      return;
    }
    const before = poemText();
    const result = callCore(() => core.place(poemText(), loadDictionary()));
    if (result === null) {
      return;
    }
    if (result.verseLines === 0) {
      say(before.trim() === '' ? 'Нечего расставлять: поле пусто.'
                               : 'Нечего расставлять: в тексте нет русских гласных.', true);
      return;
    }
    placed = result.lines;
    // The poem first: a dictionary that cannot be kept must not cost it.
    setPoem(placedText());
    if (poemText() !== before) {
      poemChanged();
    }
    savePlaced();
    const kept = saveDictionary(result.dictionary);
    renderMarks();
    const open = placed.flat().filter((piece) => piece[1] === kGuessed || piece[1] === kUnknown).length;
    say((open === 0 ? 'Ударения расставлены.'
                    : 'Ударения расставлены. Проверьте выделенные слова: ' + open + '.') +
        (kept ? '' : ' Словарь не сохранён: слова, отмеченные в тексте, не запомнены.'), !kept);
  }

  function placedText() {
    return placed.map((line) => line.map((piece) => piece[0]).join('')).join('\n');
  }

  function savePlaced() {
    store(kPlacedKey, JSON.stringify({poem: poemText(), lines: placed}),
          'Расстановка ударений не сохранена в хранилище браузера: после перезагрузки выделения слов не будет');
  }

  // The placement kept with the poem, when the poem is still the one placed.
  function restorePlaced() {
    try {
      const kept = JSON.parse(stored(kPlacedKey));
      if (kept && kept.poem === poemText() && Array.isArray(kept.lines)) {
        placed = kept.lines;
        if (placedText() === kept.poem) {
          renderMarks();
          return;
        }
      }
    } catch (e) {
      // A broken entry is dropped below.
    }
    placed = null;
    forget(kPlacedKey);
  }

  function strip() {
    const text = callCore(() => core.strip(poemText()));
    if (text === null) {
      return;
    }
    const changed = text !== poemText();
    setPoem(text);
    hideMarks();
    if (changed) {
      poemChanged();
    }
    say(changed ? 'Ударения убраны.' : 'Убирать нечего: в тексте нет знаков ударения.');
  }

  // The class of a guessed word by why it is in doubt, as the module names it;
  // the module gives its tip.
  const kDoubtClasses = {'homograph': 'homograph', 'against the metre': 'against-metre'};

  // pickOut: the guessed and unknown words are picked out; doubt says why a guessed word is in doubt.
  function wordElement(text, kind, lineIndex, pieceIndex, pickOut, doubt) {
    const span = document.createElement('span');
    span.dataset.line = lineIndex;
    span.dataset.piece = pieceIndex;
    fillWord(span, text, kind, pickOut, doubt);
    return span;
  }

  // Draws a word into its element, which keeps its place and focus.
  function fillWord(span, text, kind, pickOut, doubt) {
    span.className = 'word';
    span.removeAttribute('title');
    if (pickOut && kind === kGuessed) {
      span.classList.add('guessed');
      if (kDoubtClasses[doubt]) {
        span.classList.add(kDoubtClasses[doubt]);
      }
      span.title = core.doubtTip(kind, doubt || '');
    } else if (pickOut && kind === kUnknown) {
      span.classList.add('unknown');
      span.title = core.doubtTip(kind, '');
    }
    span.replaceChildren();
    // The core says which letters are vowels, which one is stressed and
    // whether the word takes a mark the user may set.
    const shape = callCore(() => core.word(text));
    if (shape === null) {
      span.textContent = text;
      return;
    }
    const stressed = shape.stressed;
    const plain = shape.plain;
    let next = 0;
    shape.vowels.forEach((at, vowel) => {
      if (at > next) {
        span.append(plain.slice(next, at));
      }
      const letter = document.createElement('span');
      letter.className = 'vowel';
      letter.dataset.vowel = vowel;
      if (vowel === stressed) {
        letter.classList.add('stressed');
      }
      letter.textContent = plain[at];
      span.append(letter);
      next = at + 1;
    });
    if (next < plain.length) {
      span.append(plain.slice(next));
    }
    if (shape.movable) {
      span.tabIndex = 0;
      span.classList.add('movable');
      const state = stressed < 0 ? 'ударение не стоит'
                                 : 'ударение на ' + (stressed + 1) + '-й гласной';
      span.setAttribute('aria-label', plain + ': ' + state +
                        (kind === kGuessed ? ', угадано' : kind === kUnknown ? ', неизвестно' : ''));
    } else {
      span.removeAttribute('tabindex');
      span.removeAttribute('aria-label');
    }
  }

  const pickingOut = () => currentOptions().m_strdlg !== false;

  function renderMarks() {
    const box = $('marks');
    const pickOut = pickingOut();
    wordSpans = [];
    const lines = placed.map((line, lineIndex) => {
      const div = document.createElement('div');
      div.className = 'line';
      const spans = [];
      line.forEach(([text, kind, , doubt], pieceIndex) => {
        if (kind === kGap) {
          div.append(text);
          return;
        }
        spans[pieceIndex] = wordElement(text, kind, lineIndex, pieceIndex, pickOut, doubt);
        div.append(spans[pieceIndex]);
      });
      wordSpans.push(spans);
      if (line.length === 0) {
        div.append('\u00a0');
      }
      return div;
    });
    box.replaceChildren(...lines);
    $('marks-section').hidden = false;
  }

  // Puts the mark of a word on one of its vowels and teaches the dictionary.
  // The same word wherever it is guessed or was set by the user takes the mark
  // too, as the core finds it; the report follows at once. Only the words
  // that changed are drawn again.
  function moveMark(span, vowel) {
    const started = performance.now();
    const line = Number(span.dataset.line);
    const piece = Number(span.dataset.piece);
    const where = [];
    const texts = [];
    let clicked = -1;
    placed.forEach((pieces, l) => pieces.forEach(([text, kind, taught], p) => {
      const here = l === line && p === piece;
      if (here || kind === kGuessed || kind === kUnknown || taught) {
        if (here) {
          clicked = where.length;
        }
        where.push([l, p]);
        texts.push(text);
      }
    }));
    // A third field marks the words whose mark the user set; a fourth, where
    // there is one, keeps why the placement was in doubt.
    const settled = (old, text) => (old.length > 3 ? [text, kSettled, true, old[3]] : [text, kSettled, true]);
    const pickOut = pickingOut();
    const same = callCore(() => core.sameWord(texts, clicked, vowel));
    if (same === null) {
      return;
    }
    let word = '';
    for (const [index, text] of same) {
      const [l, p] = where[index];
      placed[l][p] = settled(placed[l][p], text);
      fillWord(wordSpans[l][p], text, kSettled, pickOut);
      if (index === clicked) {
        word = text;
      }
    }
    setPoem(placedText());
    dropLink();
    savePlaced();
    const taught = callCore(() => core.teach(word, loadDictionary()));
    const kept = taught !== null && saveDictionary(taught);
    if (document.activeElement !== span) {
      span.focus();
    }
    if (check()) {
      say(kept ? 'Проверено. Слово «' + word + '» запомнено в словаре.'
               : 'Проверено. Слово «' + word + '» не запомнено: словарь не сохранён.', !kept);
    }
    window.ritmovidTimes = {...window.ritmovidTimes, move: performance.now() - started};
  }

  function onMarksClick(event) {
    const letter = event.target.closest('.vowel');
    const span = event.target.closest('.word.movable');
    if (letter && span) {
      moveMark(span, Number(letter.dataset.vowel));
    }
  }

  function onMarksKey(event) {
    const span = event.target.closest('.word.movable');
    if (!span) {
      return;
    }
    const shape = callCore(() => core.word(placed[Number(span.dataset.line)][Number(span.dataset.piece)][0]));
    if (shape === null) {
      return;
    }
    const count = shape.vowels.length;
    const now = shape.stressed;
    let next = -1;
    if (event.key === 'ArrowLeft') {
      next = now < 0 ? count - 1 : Math.max(now - 1, 0);
    } else if (event.key === 'ArrowRight') {
      next = now < 0 ? 0 : Math.min(now + 1, count - 1);
    } else if (/^[1-9]$/.test(event.key) && Number(event.key) <= count) {
      next = Number(event.key) - 1;
    } else {
      return;
    }
    event.preventDefault();
    if (next !== now) {
      moveMark(span, next);
    }
  }

  function toBase64Url(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    }
    return btoa(text).replaceAll('+', '-').replaceAll('/', '_').replace(/=+$/, '');
  }

  function fromBase64Url(text) {
    const binary = atob(text.replaceAll('-', '+').replaceAll('_', '/'));
    return Uint8Array.from(binary, (c) => c.charCodeAt(0));
  }

  async function throughStream(bytes, transform) {
    return new Uint8Array(await new Response(new Blob([bytes]).stream().pipeThrough(transform)).arrayBuffer());
  }

  // A link to a check: #z=<the poem as UTF-8, deflated, base64url>; a browser
  // without compression streams writes the older #poem=<percent-encoded>.
  async function linkOf(poem) {
    const base = location.href.split('#')[0];
    if (typeof CompressionStream === 'undefined') {
      return base + '#poem=' + encodeURIComponent(poem);
    }
    const packed = await throughStream(new TextEncoder().encode(poem), new CompressionStream('deflate-raw'));
    return base + '#z=' + toBase64Url(packed);
  }

  async function share() {
    if (!fits(poemText())) {
      return;
    }
    const url = await linkOf(poemText());
    history.replaceState(null, '', url);
    if (!check()) {
      return;
    }
    if (navigator.clipboard) {
      navigator.clipboard.writeText(url).then(
          () => say('Ссылка на проверку скопирована и стоит в адресной строке.'),
          () => say('Ссылка на проверку стоит в адресной строке.'));
    } else {
      say('Ссылка на проверку стоит в адресной строке.');
    }
  }

  // The poem as it stands, its marks written as the copy choice says.
  function copyPoem() {
    const acute = $('accents').value === 'acute';
    const text = acute ? callCore(() => core.acutes(poemText())) : poemText();
    if (text === null) {
      return;
    }
    if (!navigator.clipboard) {
      say('Браузер не даёт странице копировать текст.', true);
      return;
    }
    navigator.clipboard.writeText(text).then(
        () => say(acute ? 'Стихотворение скопировано, ударения — знаком над гласной.'
                        : 'Стихотворение скопировано, ударения — звёздочкой.'),
        () => say('Браузер не дал скопировать текст.', true));
  }

  function exportDictionary() {
    const blob = new Blob([loadDictionary()], {type: 'text/plain'});
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'StressData.txt';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  async function importDictionary() {
    const file = $('dictionary-file').files[0];
    $('dictionary-file').value = '';
    if (!file) {
      return;
    }
    if (file.size > limits.dictionaryBytes) {
      say('Файл ' + file.name + ' не загружен: он больше ' + Math.round(limits.dictionaryBytes / 1048576) +
          ' МБ, столько словарь не держит.', true);
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    const before = countWords(loadDictionary());
    const result = callCore(() => core.readDictionary(bytes, loadDictionary()));
    if (result === null) {
      return;
    }
    const skipped = result.skipped > 0 ? ' Пропущено строк, в которых нет одного слова со знаком ударения ' +
        'перед гласной: ' + result.skipped + '.' : '';
    if (!saveDictionary(result.bytes)) {
      say('Файл ' + file.name + ' не загружен: словарь из ' + result.words + ' слов не поместился в хранилище ' +
          'браузера. Слов в словаре, как и было: ' + before + '.', true);
      return;
    }
    say('Загружен файл ' + file.name + ': слов в словаре было ' + before + ', стало ' + result.words + '.' + skipped);
  }

  function clearDictionary() {
    if (confirm('Удалить все слова вашего словаря?')) {
      forget(kDictionaryKey);
      showDictionaryCount(loadDictionary());
      say('Словарь очищен.');
    }
  }

  // The bytes deflated, or null as soon as they grow past limit: a link must
  // not unpack into more than a poem may hold.
  async function inflate(bytes, limit) {
    const reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) {
        break;
      }
      size += value.length;
      if (size > limit) {
        await reader.cancel();
        return null;
      }
      chunks.push(value);
    }
    const all = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      all.set(chunk, at);
      at += chunk.length;
    }
    return all;
  }

  // The poem of a shared check (#z= or #poem=), or null, said why.
  async function poemOfLink() {
    const match = /^#(z|poem)=(.*)$/s.exec(location.hash);
    if (!match) {
      return null;
    }
    let poem = null;
    try {
      if (match[1] === 'poem') {
        poem = decodeURIComponent(match[2]);
      } else {
        // UTF-8 takes at most four bytes a character, and a line break two.
        const bytes = await inflate(fromBase64Url(match[2]), 4 * limits.characters + 2 * limits.lines);
        if (bytes !== null) {
          poem = new TextDecoder('utf-8', {fatal: true}).decode(bytes);
        }
      }
    } catch (e) {
      say('Ссылка испорчена: текст стихотворения не прочитать.', true);
      return null;
    }
    const refusal = poem !== null ? tooLong(poem)
                                  : 'Он длиннее, чем программа берёт: не больше ' + limits.lines + ' строк и ' +
                                        limits.characters + ' знаков.';
    if (refusal !== null) {
      say('Текст по ссылке не открыт. ' + refusal, true);
      return null;
    }
    return poem;
  }

  // False when the link gave no poem: the page has said why.
  async function openLink() {
    const poem = await poemOfLink();
    if (poem !== null) {
      setPoem(poem);
      hideMarks();
      check();
    }
    return poem !== null;
  }

  // For tests and scripts that drive the page.
  window.ritmovid = {showReport};

  async function start() {
    core = await createCore();
    limits = core.limits();
    buildOptions();
    showDictionaryCount(loadDictionary());
    $('check').addEventListener('click', () => check(true));
    $('place').addEventListener('click', place);
    $('strip').addEventListener('click', strip);
    $('share').addEventListener('click', share);
    $('copy').addEventListener('click', copyPoem);
    if (['stars', 'acute'].includes(stored(kAccentsKey))) {
      $('accents').value = stored(kAccentsKey);
    }
    $('accents').addEventListener('change', () => store(kAccentsKey, $('accents').value));
    $('poem').addEventListener('input', () => {
      store(kPoemKey, poemText(), kPoemNotKept);
      hideMarks();
      poemChanged();
    });
    $('storage-alarm-close').addEventListener('click', () => {
      notKept.length = 0;
      $('storage-alarm').hidden = true;
    });
    $('poem').addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
        event.preventDefault();
        check(true);
      }
    });
    $('marks').addEventListener('click', onMarksClick);
    $('marks').addEventListener('keydown', onMarksKey);
    $('dictionary-export').addEventListener('click', exportDictionary);
    $('dictionary-import').addEventListener('click', () => $('dictionary-file').click());
    $('dictionary-file').addEventListener('change', importDictionary);
    $('dictionary-clear').addEventListener('click', clearDictionary);
    window.addEventListener('hashchange', openLink);
    window.addEventListener('resize', pinTail);
    setButtons(true);
    say('Готово.');
    if (!/^#(z|poem)=/.test(location.hash) || !(await openLink())) {
      // The poem, its marks and its report as they were before a reload.
      const link = $('status').textContent;
      $('poem').value = stored(kPoemKey) || '';
      restorePlaced();
      if (stored(kReportKey) && poemText() !== '' && check() && link !== 'Готово.') {
        say(link, true);  // what was wrong with the link stays in view
      }
    }
    document.body.dataset.ready = String(performance.now());
    // The lexicon is made ready once the page stands painted, before a first
    // placement asks for it (a command that needs it sooner makes it itself).
    requestAnimationFrame(() => setTimeout(() => core && callCore(() => core.prepare()), 0));
  }

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without it the page works as before, only not offline.
    });
  }

  start().catch((e) => say('Не удалось загрузить программу: ' + e.message, true));
})();
