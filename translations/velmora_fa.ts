<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="ar">
<context>
    <name>CommandLine</name>
    <message>
        <source>الاستعمال: velmora [خيار...]</source>
        <extracomment>The first line of the help in your language; &quot;velmora&quot; and the option stay as they are.</extracomment>
        <translation>استفاده: velmora [گزینه...]</translation>
    </message>
    <message>
        <source>يطبع هذه المساعدة ويخرج</source>
        <extracomment>What -h, --help does.</extracomment>
        <translation>این راهنما را چاپ می‌کند و بیرون می‌رود</translation>
    </message>
    <message>
        <source>يطبع رقم الإصدار ويخرج</source>
        <extracomment>What -v, --version does.</extracomment>
        <translation>شمارهٔ نسخه را چاپ می‌کند و بیرون می‌رود</translation>
    </message>
    <message>
        <source>حاسبة للزكاة: نافذة واحدة بالعربية تحسب الزكاة المستحقة على مبلغ من المال، وتحسب
النصاب من سعر الغرام من الذهب والفضة في يومك.</source>
        <extracomment>What the program is, in two lines.</extracomment>
        <translation>ماشین‌حساب زکات: پنجره‌ای به فارسی که زکات یک مبلغ پول را حساب می‌کند، و نصاب را
از قیمت امروز یک گرم طلا و نقره.</translation>
    </message>
    <message>
        <source>وتعمل خيارات Qt نفسها أيضا، ومنها -platform NAME (xcb أو wayland أو offscreen)
و -display DISPLAY و -style NAME؛ وانظر velmora(1).</source>
        <extracomment>Qt&apos;s options, in two lines; the options and their values stay as they are.</extracomment>
        <translation>گزینه‌های خود Qt هم کار می‌کنند، از جمله -platform NAME (xcb، wayland یا offscreen)،
-display DISPLAY و -style NAME؛ velmora(1) را ببینید.</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>MS Sans Serif</source>
        <extracomment>The face for the texts designed in this font, in your language: the name of an installed font family. Leave it as it stands to keep the face the Arabic window has.</extracomment>
        <translation>MS Sans Serif</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Tahoma</source>
        <translation>Tahoma</translation>
    </message>
    <message>
        <source>Times New Roman</source>
        <translation>Nazli</translation>
    </message>
    <message>
        <source>Traditional Arabic</source>
        <translation>Traditional Arabic</translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The face for the message boxes, in your language: the name of an installed font family. Leave it as it stands to keep the desktop&apos;s own font.</extracomment>
        <translation>Desktop</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>إنتبه</source>
        <extracomment>The title of two warnings (a missing amount, missing years).</extracomment>
        <translation>توجه</translation>
    </message>
    <message>
        <source>خطـــأ</source>
        <extracomment>The title of the error messages.</extracomment>
        <translation>خطا</translation>
    </message>
    <message>
        <source>عفوا .. ولكنك نسيت كتابة المبلغ</source>
        <translation>ببخشید، مبلغ را ننوشته‌اید.</translation>
    </message>
    <message>
        <source>عفـوا .. يجب كتابة المدة بعدد السنين</source>
        <translation>ببخشید، مدت را باید به سال بنویسید.</translation>
    </message>
    <message>
        <source>عفوا .. يجب أن تدخل رقم فقط .</source>
        <extracomment>Shown when a box is given something that is not a number; the box is emptied.</extracomment>
        <translation>ببخشید، فقط عدد وارد کنید.</translation>
    </message>
    <message>
        <source>عفوا .. يجب إدخال سعر الجرام من الذهب أولا </source>
        <extracomment>Shown when the nisab is asked for with neither gram price given.</extracomment>
        <translation>ببخشید، اول باید قیمت یک گرم طلا را وارد کنید.</translation>
    </message>
    <message>
        <source>تذكـير</source>
        <extracomment>The title of the reminder shown as the program ends.</extracomment>
        <translation>یادآوری</translation>
    </message>
    <message>
        <source>لاتنس أن تدعو لمن قام و ساهم بعمل هذا البرنامج </source>
        <extracomment>Shown as the program ends: remember in your prayers those who made this program.</extracomment>
        <translation>سازندگان این برنامه را در دعای خیر فراموش نکنید.</translation>
    </message>
    <message>
        <source>عفوا .. الرقم كبير جدا ولا يمكن حسابه .</source>
        <translation>ببخشید، این عدد برای حساب بیش از حد بزرگ است.</translation>
    </message>
    <message>
        <source>    النصاب للفضة فقط =   </source>
        <extracomment>Only the silver price was given; the silver nisab follows this text.</extracomment>
        <translation>    نصاب فقط بر پایهٔ نقره =   </translation>
    </message>
    <message>
        <source>  النصاب للذهب فقط =  </source>
        <extracomment>Only the gold price was given; the gold nisab follows this text.</extracomment>
        <translation>  نصاب فقط بر پایهٔ طلا =  </translation>
    </message>
    <message>
        <source>للحصول على نتيجة دقيقة يجب إدخال سعر الغرام لكلا المعدنين </source>
        <extracomment>The last line of both partial nisab messages.</extracomment>
        <translation>برای نتیجهٔ دقیق، قیمت یک گرم هر دو فلز را وارد کنید.</translation>
    </message>
    <message>
        <source>نصاب المال حسب الفضة فقط</source>
        <translation>نصاب مال فقط بر پایهٔ نقره</translation>
    </message>
    <message>
        <source>نصاب المال حسب الذهب فقط</source>
        <translation>نصاب مال فقط بر پایهٔ طلا</translation>
    </message>
    <message>
        <source>للتواصل</source>
        <extracomment>The title of the message of the &quot;?&quot; button: how to reach us.</extracomment>
        <translation>تماس با ما</translation>
    </message>
    <message>
        <source> هـذا البرنامج لجميع المسلمين .. قيمته هي الدعاء لمبرمجه في ظهر الغيب فقط .</source>
        <translation> این برنامه برای همهٔ مسلمانان است؛ بهای آن تنها دعای خیر برای سازنده‌اش در غیاب اوست.</translation>
    </message>
    <message>
        <source>من أرفق معه فيروس أو ملف تجسس متعمدا فأسأل الله أن ينتقم منه عاجلا و أن يفضح أمره .</source>
        <translation>هر کس عمداً ویروس یا جاسوس‌افزاری همراه آن کند، از خدا می‌خواهم به‌زودی از او انتقام بگیرد و رسوایش کند.</translation>
    </message>
    <message>
        <source> : موقع البرنامج في الأنترنت هو</source>
        <extracomment>The web address of the program stands before this text, on its right in the box.</extracomment>
        <translation> : نشانی برنامه در اینترنت</translation>
    </message>
    <message>
        <source>لأي إستفسار أو ملا حظات نأمل مراسلتنا على العنوان التالي  </source>
        <extracomment>The e-mail address follows on the next line.</extracomment>
        <translation>برای هر پرسش یا نظری، لطفاً به این نشانی برای ما بنویسید:  </translation>
    </message>
    <message>
        <source>Email : </source>
        <extracomment>The label before the e-mail address.</extracomment>
        <translation>ایمیل : </translation>
    </message>
    <message>
        <source>معلومــات عن نصـاب المــال</source>
        <translation>دربارهٔ نصاب مال</translation>
    </message>
    <message>
        <source>نصاب المال من الذهب هو عشرون مثقال أو مايوازي قيمة (85)غرام منه بالنقد الحالي .</source>
        <translation>نصاب طلا بیست مثقال است، یعنی ارزش (۸۵) گرم طلا به پول امروز.</translation>
    </message>
    <message>
        <source>نصاب المال من الفضة هو مائتا درهم أي مايعادل قيمة (595)غراما منه بالنقد الحالي .</source>
        <translation>نصاب نقره دویست درهم است، یعنی ارزش (۵۹۵) گرم نقره به پول امروز.</translation>
    </message>
    <message>
        <source>ملاحظه : لم أحدد النصاب في هذا البرنامج لأنه عام لجميع العملات وهي مختلفة في أقيامها .</source>
        <translation>توجه: نصاب را در این برنامه ثابت نگذاشته‌ام، چون برنامه برای همهٔ پول‌هاست و ارزش آن‌ها یکسان نیست.</translation>
    </message>
    <message>
        <source>آمل التأكد من النصاب للمبالغ الصغيرة .</source>
        <translation>لطفاً برای مبلغ‌های کم، نصاب را بررسی کنید.</translation>
    </message>
    <message>
        <source>جـديدنـا</source>
        <extracomment>The title of the message of the &quot;what is new&quot; button.</extracomment>
        <translation>تازه‌های ما</translation>
    </message>
    <message>
        <source>في هـذا الإصـدار تم إضـافة معلـومـات عن نصـاب المـال .</source>
        <translation>در این نسخه، آگاهی‌هایی دربارهٔ نصاب مال افزوده شد.</translation>
    </message>
    <message>
        <source>في الإصدارات القادمة سوف نضيف الآتي إن شـاء الله : -</source>
        <extracomment>A list of seven items follows.</extracomment>
        <translation>در نسخه‌های آینده، ان‌شاءالله این‌ها را می‌افزاییم:</translation>
    </message>
    <message>
        <source>1- شرح عن الزكاة و أحكامها و أهميتها و حكمها الشرعي و عقاب من لايؤديها .</source>
        <translation>۱- شرح زکات، احکام و اهمیت آن، حکم شرعی‌اش و کیفر کسی که آن را نمی‌پردازد.</translation>
    </message>
    <message>
        <source>2- حساب زكاة المال للسنين القادمة في حال رغبة معرفتها .</source>
        <translation>۲- حساب زکات مال برای سال‌های آینده، برای کسی که بخواهد بداند.</translation>
    </message>
    <message>
        <source>3- إضافة حساب زكاة الذهب الذي دار عليه الحول .</source>
        <translation>۳- حساب زکات طلایی که یک سال بر آن گذشته است.</translation>
    </message>
    <message>
        <source>4- إضافة بعض الروابط لمواقع تحتوي على مواضيع تخص الزكاة .</source>
        <translation>۴- پیوند به چند وب‌سایت با مطالبی دربارهٔ زکات.</translation>
    </message>
    <message>
        <source>5- إضافة بعض الفتاوى الخاصة بزكاة المال و الذهب .</source>
        <translation>۵- چند فتوا دربارهٔ زکات مال و طلا.</translation>
    </message>
    <message>
        <source>6- إيضاح زكاة المال للديون و حسابه . </source>
        <translation>۶- توضیح زکات مال در بدهی‌ها و حساب آن.</translation>
    </message>
    <message>
        <source>7- رأي أحد العلماء بالمملكة العربية السعودية بالبرنامج و إيجازه له . </source>
        <translation>۷- نظر یکی از عالمان عربستان سعودی دربارهٔ برنامه و تأیید او.</translation>
    </message>
    <message>
        <source>و</source>
        <extracomment>The last line begins with this (&quot;and&quot;), set apart by blanks.</extracomment>
        <translation>و</translation>
    </message>
    <message>
        <source>في موقع Darvesto</source>
        <extracomment>Darvesto is the name of a web site; the program&apos;s web address follows.</extracomment>
        <translation>در وب‌سایت Darvesto</translation>
    </message>
    <message>
        <source>  ترقبوا جديدنا على </source>
        <extracomment>The last line ends with this; the web address stands before it.</extracomment>
        <translation>  چشم‌به‌راه تازه‌های ما باشید </translation>
    </message>
</context>
<context>
    <name>Nisab</name>
    <message>
        <source>حساب زكاة المال حسب غرام الذهب =  </source>
        <extracomment>The tip on the gold price box after a calculation; the gold nisab follows it.</extracomment>
        <translation>نصاب مال بر پایهٔ گرم طلا =  </translation>
    </message>
    <message>
        <source>حساب زكاة المال حسب غرام الفضة =  </source>
        <extracomment>The tip on the silver price box after a calculation; the silver nisab follows it.</extracomment>
        <translation>نصاب مال بر پایهٔ گرم نقره =  </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>فاصل</source>
        <extracomment>What a screen reader says for the decimal point between a number&apos;s whole part and its fraction: &quot;٢ فاصل ٥&quot; is heard as &quot;two point five&quot;. Your language&apos;s word for it, which its speech synthesiser reads before the fraction&apos;s digits.</extracomment>
        <translation>ممیز</translation>
    </message>
    <message>
        <source>ناقص</source>
        <extracomment>What a screen reader says for the minus sign before a negative number: &quot;ناقص ٢٥٠&quot; is heard as &quot;minus two hundred and fifty&quot;. Your language&apos;s word for it.</extracomment>
        <translation>منفی</translation>
    </message>
</context>
<context>
    <name>zakat::Form1</name>
    <message>
        <source>حساب النِصاب</source>
        <translation>حساب نصاب</translation>
    </message>
    <message>
        <source>إكتب هنا سعر الغرام الواحد من الفضة الخالص لهذا اليوم</source>
        <translation>قیمت امروز یک گرم نقرهٔ خالص را اینجا بنویسید</translation>
    </message>
    <message>
        <source>إغلاق حساب النِصاب</source>
        <translation>بستن حساب نصاب</translation>
    </message>
    <message>
        <source>إحسب النصاب</source>
        <translation>حساب نصاب</translation>
    </message>
    <message>
        <source>إكتب هنا سعر الغرام الواحد من الذهب الخالص لهذا اليوم</source>
        <translation>قیمت امروز یک گرم طلای خالص را اینجا بنویسید</translation>
    </message>
    <message>
        <source> سعر الغرام اليوم من الفضة الخام هو </source>
        <translation> قیمت امروز یک گرم نقرهٔ خالص </translation>
    </message>
    <message>
        <source>المبلغ الذي أدخلته حسب إدخالاتك لا زكاة عليه</source>
        <translation>مبلغی که نوشتید با این قیمت‌ها زکات ندارد</translation>
    </message>
    <message>
        <source> ما دون هذا المبلغ لا زكاة عليه</source>
        <translation> کمتر از این مبلغ زکات ندارد</translation>
    </message>
    <message>
        <source> النٍصاب هـو  </source>
        <translation> نصاب برابر است با  </translation>
    </message>
    <message>
        <source> سعر الغرام اليوم من الذهب  الخام هو </source>
        <translation> قیمت امروز یک گرم طلای خالص </translation>
    </message>
    <message>
        <source>ما الجديد ؟</source>
        <translation>تازه‌ها</translation>
    </message>
    <message>
        <source>نِصاب المال</source>
        <translation>نصاب مال</translation>
    </message>
    <message>
        <source>?</source>
        <translation>؟</translation>
    </message>
    <message>
        <source>عن البرنامج وللتواصل</source>
        <translation>دربارهٔ برنامه و تماس با ما</translation>
    </message>
    <message>
        <source>حساب جديد</source>
        <translation>حساب تازه</translation>
    </message>
    <message>
        <source>خروج</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>إحسب  الزكاة</source>
        <translation>حساب زکات</translation>
    </message>
    <message>
        <source>قال تعالى</source>
        <translation>قال تعالی</translation>
    </message>
    <message>
        <source>الباقي بعد خصم الزكاة</source>
        <translation>باقی‌مانده پس از زکات</translation>
    </message>
    <message>
        <source>زكاة المبلغ الذي كتبته</source>
        <translation>زکات مبلغی که نوشتید</translation>
    </message>
    <message>
        <source>المدة بالسنين الماضية</source>
        <translation>چند سال گذشته است</translation>
    </message>
    <message>
        <source> المبلغ المراد معرفة زكاته</source>
        <translation> مبلغ مورد نظر برای زکات</translation>
    </message>
    <message>
        <source>الإصدار</source>
        <extracomment>Before the version&apos;s number, in the title and in the window&apos;s spoken name.</extracomment>
        <translation>نسخهٔ</translation>
    </message>
    <message>
        <source>، </source>
        <extracomment>A comma and a blank, between the parts of what a screen reader says.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>موافق</source>
        <extracomment>The button that closes a message.</extracomment>
        <translation>تأیید</translation>
    </message>
</context>
</TS>
