// The page's own words, before the game and around it (the loading line,
// the second tab's notice), in the game's interface languages: the
// browser's language where the game has it, else English.
//
//   window.septetWords.KEY          the text
//   window.septetWords.megabytes(n) n MB written the language's way
(function () {
  "use strict";
  const words = {
    en: { loading: "Loading…", failed: "The game could not start:", otherTab: "Septet is open in another tab.",
          otherTabClosed: "The other tab of Septet has closed.", playHere: "Play here" },
    es: { loading: "Cargando…", failed: "El juego no ha podido empezar:", otherTab: "Septet está abierto en otra pestaña.",
          otherTabClosed: "La otra pestaña de Septet se ha cerrado.", playHere: "Jugar aquí" },
    ca: { loading: "S'està carregant…", failed: "El joc no ha pogut començar:", otherTab: "Septet està obert en una altra pestanya.",
          otherTabClosed: "L'altra pestanya de Septet s'ha tancat.", playHere: "Juga aquí" },
    fr: { loading: "Chargement…", failed: "Le jeu n'a pas pu démarrer :", otherTab: "Septet est ouvert dans un autre onglet.",
          otherTabClosed: "L'autre onglet de Septet a été fermé.", playHere: "Jouer ici" },
    de: { loading: "Wird geladen…", failed: "Das Spiel konnte nicht starten:", otherTab: "Septet ist in einem anderen Tab geöffnet.",
          otherTabClosed: "Der andere Tab von Septet wurde geschlossen.", playHere: "Hier spielen" },
    it: { loading: "Caricamento…", failed: "Il gioco non è potuto partire:", otherTab: "Septet è aperto in un'altra scheda.",
          otherTabClosed: "L'altra scheda di Septet è stata chiusa.", playHere: "Gioca qui" },
    nl: { loading: "Laden…", failed: "Het spel kon niet starten:", otherTab: "Septet is open in een ander tabblad.",
          otherTabClosed: "Het andere tabblad van Septet is gesloten.", playHere: "Hier spelen" },
    pt: { loading: "A carregar…", failed: "O jogo não conseguiu começar:", otherTab: "O Septet está aberto noutro separador.",
          otherTabClosed: "O outro separador do Septet foi fechado.", playHere: "Jogar aqui" },
    ru: { loading: "Загрузка…", failed: "Игра не смогла запуститься:", otherTab: "Septet открыт в другой вкладке.",
          otherTabClosed: "Другая вкладка Septet закрыта.", playHere: "Играть здесь" },
    hu: { loading: "Betöltés…", failed: "A játék nem tudott elindulni:", otherTab: "A Septet egy másik lapon van megnyitva.",
          otherTabClosed: "A Septet másik lapja bezárult.", playHere: "Játék itt" },
  };
  const asked = (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || "en"])
    .map(function (tag) { return String(tag).split("-")[0].toLowerCase(); });
  const language = asked.find(function (code) { return words[code]; }) || "en";
  const chosen = Object.assign({ language: language }, words[language]);
  chosen.megabytes = function (bytes) {
    const number = new Intl.NumberFormat(language, { minimumFractionDigits: 1, maximumFractionDigits: 1 });
    return number.format(bytes / 1e6) + " MB";
  };
  window.septetWords = chosen;
  document.documentElement.lang = language;
})();
