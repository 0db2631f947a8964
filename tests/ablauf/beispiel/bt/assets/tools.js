/* Lumora: the script functions of the key pages.
 *
 * The pages call gehezu, SucheTaxon, picDivShow, picDivHide, launch and
 * FensterOeffnen from their links, figure cells and menu bar. A page stands
 * alone (with its menu bar fixed at the top) or as the body of a frameset,
 * in the frame "Haupttext". Plain JavaScript, no library; the pages are
 * Windows-1252, so this file keeps to ASCII. */

/* The folder of this file: the map page lies beside it. */
var lumoraOrdner = (function () {
  var skript = document.currentScript;
  return skript && skript.src ? skript.src.replace(/[^\/]*$/, "") : "../../assets/";
})();

/* The element a jump goes to: by id, else by the name of an anchor. */
function lumoraZiel(dokument, name) {
  var element = dokument.getElementById(name);
  if (element) return element;
  var benannt = dokument.getElementsByName(name);
  return benannt.length ? benannt[0] : null;
}

/* The window of the body frame when this page is a frameset or its header. */
function lumoraHaupttext() {
  var namen = ["Haupttext", "Main text"];
  var orte = [window, window.parent];
  for (var o = 0; o < orte.length; o++) {
    for (var n = 0; n < namen.length; n++) {
      try {
        var rahmen = orte[o].frames[namen[n]];
        if (rahmen && rahmen !== window && rahmen.document) return rahmen;
      } catch (e) { /* a frame of another origin */ }
    }
  }
  return null;
}

/* The height of the menu bar fixed at the top of a single page (0 without). */
function lumoraLeiste(fenster) {
  var leiste = fenster.document.getElementById("f1");
  if (!leiste) return 0;
  return fenster.getComputedStyle(leiste).position === "fixed" ? leiste.offsetHeight : 0;
}

/* Jumps to the anchor ("#anKer12", "#auratus"): in this page, or in the
 * body frame when called from the frameset or its header. The anchor comes
 * to rest just below the menu bar, and the address shows it. */
function gehezu(ziel) {
  var name = String(ziel).replace(/^#/, "");
  var fenster = window;
  var element = lumoraZiel(document, name);
  if (!element) {
    fenster = lumoraHaupttext();
    element = fenster ? lumoraZiel(fenster.document, name) : null;
  }
  if (!element) return;
  element.scrollIntoView({ block: "start" });
  var leiste = lumoraLeiste(fenster);
  var oben = element.getBoundingClientRect().top;
  if (oben < leiste + 1) fenster.scrollBy(0, oben - leiste - 1);
  try {
    fenster.history.replaceState(null, "", "#" + name);
  } catch (e) { /* some browsers refuse this for local files */ }
}

/* The name field of the menu bar: its text, case and blanks left aside. */
function lumoraNamensfeld() {
  var felder = document.getElementsByName("taxon");
  return felder.length ? felder[0] : null;
}

/* Finds a family or genus name of the page, as typed into the menu bar:
 * first an anchor of that name (results and the name list set them), then
 * a link to the key page of that name, then a name that begins with it.
 * A name not found marks the field. */
function SucheTaxon() {
  var feld = lumoraNamensfeld();
  if (!feld) return;
  var wort = feld.value.replace(/^\s+|\s+$/g, "").toLowerCase();
  feld.classList.remove("nichtgefunden");
  if (!wort) {
    feld.focus();
    return;
  }
  var anker = [];
  var alle = document.querySelectorAll("a[name]");
  for (var i = 0; i < alle.length; i++) {
    var n = alle[i].getAttribute("name");
    if (!/^(anKer\d|bIld\d|eNDe$)/.test(n)) anker.push(n);
  }
  var seiten = [];
  var links = document.querySelectorAll("a[href]");
  for (var k = 0; k < links.length; k++) {
    var teile = /(?:^|\/)texte\/([^\/?#]+)\.htm$/i.exec(links[k].getAttribute("href"));
    if (teile) seiten.push({ name: decodeURIComponent(teile[1]).toLowerCase(), link: links[k] });
  }
  var gleich = function (a) { return a.toLowerCase() === wort; };
  var beginnt = function (a) { return a.toLowerCase().indexOf(wort) === 0; };
  var pruefungen = [gleich, beginnt];
  for (var p = 0; p < pruefungen.length; p++) {
    for (var a = 0; a < anker.length; a++) {
      if (pruefungen[p](anker[a])) {
        gehezu(anker[a]);
        return;
      }
    }
    for (var s = 0; s < seiten.length; s++) {
      if (pruefungen[p](seiten[s].name)) {
        window.location.href = seiten[s].link.href;
        return;
      }
    }
  }
  feld.classList.add("nichtgefunden");
  feld.title = "\u201E" + feld.value + "\u201C nicht gefunden";
}

/* The visible size of the page (its window less nothing: no scroll bars). */
function lumoraSichtbar() {
  var wurzel = document.documentElement;
  return { breite: wurzel.clientWidth || window.innerWidth, hoehe: wurzel.clientHeight || window.innerHeight };
}

/* Shows a figure in the picture box at the size the page passed (height,
 * width), made smaller to fit the window with its proportions kept. A size
 * that is not known is taken from the picture once it has loaded. */
function picDivShow(imgPath, BH, BW, flag) {
  var box = document.getElementById("picDiv");
  var bild = document.getElementById("picDivImg");
  if (!box || !bild) return;
  var hoehe = Number(BH);
  var breite = Number(BW);
  var zeigen = function (h, b) {
    var sicht = lumoraSichtbar();
    var leiste = lumoraLeiste(window);
    var platzH = Math.max(40, sicht.hoehe - leiste - 10);
    var platzB = Math.max(40, sicht.breite - 32);
    var mass = Math.min(1, platzH / h, platzB / b);
    h = Math.round(h * mass);
    b = Math.round(b * mass);
    bild.style.height = h + "px";
    bild.style.width = b + "px";
    box.style.display = "block";
    box.style.left = Math.max(0, window.pageXOffset + sicht.breite - b - 24) + "px";
    box.style.top = (window.pageYOffset + leiste + 1) + "px";
  };
  bild.onload = null;
  bild.src = imgPath;
  if (hoehe > 0 && breite > 0) {
    zeigen(hoehe, breite);
  } else if (bild.complete && bild.naturalWidth > 0) {
    zeigen(bild.naturalHeight, bild.naturalWidth);
  } else {
    bild.onload = function () {
      bild.onload = null;
      zeigen(bild.naturalHeight, bild.naturalWidth);
    };
  }
}

/* Hides the picture box again. */
function picDivHide() {
  var box = document.getElementById("picDiv");
  var bild = document.getElementById("picDivImg");
  if (bild) {
    bild.onload = null;
    bild.removeAttribute("src");
  }
  if (box) box.style.display = "none";
  document.onmousemove = null;
}

/* Opens a figure in a pop-up window named PopUp, sized to the figure
 * (width BW, height BH) and made smaller to fit the screen with its
 * proportions kept. When the browser refuses pop-ups, the figure shows in
 * the picture box of the page instead. */
function launch(URL, PopUp, BW, BH) {
  var breite = Number(BW) > 0 ? Number(BW) : 600;
  var hoehe = Number(BH) > 0 ? Number(BH) : 450;
  var platzH = screen.availHeight - 44;
  var platzB = screen.availWidth - 37;
  if (hoehe >= platzH) {
    breite = breite * platzH / hoehe;
    hoehe = platzH;
  }
  if (breite >= platzB) {
    hoehe = hoehe * platzB / breite;
    breite = platzB;
  }
  breite = Math.round(breite) + 37;
  hoehe = Math.round(hoehe) + 15;
  var fenster = window.open(URL, String(PopUp).replace(/\W/g, "_"),
    "width=" + breite + ",height=" + hoehe +
    ",top=0,left=200,resizable=yes,scrollbars=yes,menubar=no,toolbar=no,status=no,location=no");
  if (fenster) {
    fenster.focus();
  } else {
    picDivShow(URL, BH, BW);
  }
}

/* Opens a map or a link in a window of its own. A map file (".kml",
 * ".kmz") opens in the map page beside this script, with `titel` (the
 * taxon) as its heading; any other address opens as it is. */
function FensterOeffnen(adresse, titel) {
  var ziel = new URL(adresse, document.baseURI).href;
  var name = "Karte";
  if (/\.km[lz]$/i.test(ziel.replace(/[?#].*$/, ""))) {
    ziel = lumoraOrdner + "pc_karte.htm?karte=" + encodeURIComponent(ziel) +
      "&titel=" + encodeURIComponent(titel || "");
  } else {
    name = "Fenster";
  }
  var fenster = window.open(ziel, name,
    "width=760,height=600,top=40,left=200,resizable=yes,scrollbars=yes,menubar=no,toolbar=no,location=no");
  if (fenster) {
    fenster.focus();
  } else {
    window.location.href = ziel;
  }
  return false;
}
